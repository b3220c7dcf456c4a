// The paged picker at the bottom of the salon: seven pages side by side on
// one panel, changed by a sideways drag or the next and previous buttons.
// Each change slides the panel with a smoothstep, slides the salon
// background one step and sways the customer. It opens and closes the
// accessory bags (their boxes come from the bag layer through `bags`),
// puts a chosen accessory or clothes on the customer, points the lessons
// at the right pages and hands over to the photo step on Done.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/time/tween_handle.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class Node;
struct Prefab;
}  // namespace engine

class ItemController;

class PageSwiper : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
 public:
  /// Panel-local units between two pages.
  static constexpr float kPageWidth = 1620;
  /// Screen width (pixels) the drag ratio is measured against.
  static constexpr float kDragReference = 1080;
  /// Seconds of the decoration screen's moves.
  static constexpr float kDecorMoveTime = 0.5f;

  /// The picker; set when the first one wakes.
  static PageSwiper* Instance;

  float percentThreshold = 0.2f;
  /// Seconds of a page slide.
  float easing = 1.0f;
  int totalPages = 7;
  int _currentPage = 1;
  engine::Vector3 _panelLocation{};
  bool isCanTouch = true;
  bool isOpenBag = false;
  int currentOpenBag = -1;
  engine::Button* btnNext = nullptr;
  engine::Button* btnPrevious = nullptr;
  engine::Button* btnDone = nullptr;
  engine::Node* popupBag = nullptr;
  engine::Node* popupBagContent = nullptr;
  engine::Node* frameBag = nullptr;
  /// One bag box ("Prefabs/ItemBag"); none: bags open empty, with a log line.
  std::shared_ptr<engine::Prefab> bagBoxTemplate;
  /// The layout this panel was built for (bags, or always-open boxes).
  bool bagLayout = true;
  /// Highlights of the bag buttons and "new" marks on the closed bags, by accessory kind (0-4).
  std::vector<engine::Node*> btnExtendList;
  std::vector<engine::Node*> listIconNewOutsideBag;
  engine::Node* pointerAnim = nullptr;
  /// "New" marks of the two braiders.
  std::vector<engine::Node*> newIconList;
  engine::Node* _objBlockUI = nullptr;
  std::vector<ItemController*> _allItemList;
  engine::Node* _itemTutTransform = nullptr;
  engine::Node* _accessoryTutTransform = nullptr;
  /// The always-open boxes of the box layout.
  std::vector<engine::Node*> _listBoxOfItem;
  int _totalStepNeedToMoveToFirstPage = 0;

  /// The lessons (their own layer fills these); empty entries do nothing.
  struct Lessons {
    std::function<bool()> isTutOn, isAccessoryTut;
    std::function<void()> initItemTut, initAccessoryTut, hideItemTut, hideAccessoryTut, playAccessoryTut;
    /// A bag item was chosen.
    std::function<void()> endAccessoryTut;
  } lessons;
  /// The gameplay screen and the photo and bag layers above.
  struct Screen {
    /// The gameplay screen's `onBlock` (true while a page turns).
    std::function<void(bool)> setOnBlock;
    /// Done: hide the picker panel, the replay and decoration buttons.
    std::function<void()> hideForPhoto;
    /// Done: the customer's photo background (photo step).
    std::function<void()> showPhotoBackground;
    /// Done: show and fill the background chooser.
    std::function<void()> showBackgroundChooser;
  } screen;

  engine::Node* Panel() const { return node(); }

  void GoToPage1();
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  /// Page change by drag, from press and release x in screen pixels.
  void HandleDrag(float pressX, float releaseX);
  void OnClickNext();
  void OnClickPrevious();
  void HandleSwapPage(int numPage);
  void OnClickBag(int kind);
  void ShowBag();
  void HideBag();
  /// Closes the open bag at once: hidden, none open, its boxes back in the pool, highlights off.
  void CloseOpenBag();
  /// After a choice in the bag layout: the bag shrinks away, none open, its boxes back in the pool.
  void CloseBagAfterChoice();
  /// Re-reads the daily locks of the open bag's boxes and of the box layout's boxes.
  void RefreshDailyLocks();
  /// The same for the picker and the background chooser that are up (after a daily reward claim).
  static void RefreshAllDailyLocks();
  void CheckBagHasItemNew(float timeDelayCheck);
  void InitItemChoice(int id, int kind);
  void InitAllBox();
  void InitBox(int kind, int boxIndex);
  void OnClickDone();
  void HandleTakePicture();
  void OnClickUnlock(engine::Node* button);
  void OffHandBag();
  void BackAllItemToNormal();
  void ShowHideBlockUI(bool isShow);
  void MoveUp(float pixel);
  void MoveDown(float pixel);
  void MoveToFirstPage();
  void MoveToCurrentPage();

  /// Ids of a kind's bag boxes, in the order shown (empty for other kinds).
  static const std::vector<int>& GetSortListAccessories(int kind);
  /// The ids of a kind held back by the daily reward.
  static std::vector<int> DailyLockedIds(int kind);
  /// Remote "option_ui_select_item": 1 is the bag layout, anything else the box layout; fixed for the run
  /// once a panel is built.
  static bool IsBagLayout();
  /// Fills `box` (an "Prefabs/ItemBag" instance) with id `id` of `kind`, locked when the daily reward holds
  /// it.
  static void InitBagBox(engine::Node* box, int id, int kind, const std::vector<int>& locked);
  /// A page turn may start: no lesson showing, nothing carried, no slide running.
  bool CanTurnPage() const;
  /// The page after a drag from page `page` with ratio `ratio`, and its direction (+1 next, -1 back, 0 stay).
  static int DragDirection(float ratio, float threshold, int page, int totalPages);
  /// The smoothstep of the slide.
  static float SmoothStep(float t);
  /// The event of a cover button's name ("1"-"6"), empty for another.
  static const char* UnlockEvent(const std::string& name);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine SmoothMove(engine::Vector3 start, engine::Vector3 end, float seconds);
  engine::Routine DelayCall(float seconds, std::function<void()> call);
  void UpdateButtons();
  void BeginMove();
  void RecycleBagBoxes();
  void HideHighlights();
  void FillBag(int kind);
  void StartSlide(engine::Vector3 target, float seconds);
  static void Show(engine::Button* b, bool on);
  engine::RoutineHandle _slide;
  /// The running slide takes the picker away for the decoration screen: no lesson at its end.
  bool _slideAway = false;
  engine::SequenceHandle _bagAnim;
  engine::TweenHandle _moveUpDown;
};
