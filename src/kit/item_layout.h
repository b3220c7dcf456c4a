// Which accessory layout the picker uses: the remote "option_ui_select_item"
// value 1 is the bag layout, anything else the box layout. The value that
// built the picker holds for the rest of the run, so a late remote fetch
// cannot leave a bag panel filling boxes or a box panel waiting for bags.
#pragma once

namespace ItemLayout {

/// True for the bag layout: the fixed layout once a picker is built, otherwise the remote value.
bool IsBagLayout();
/// The picker built with this layout; every later question gets it.
void Fix(bool bagLayout);
/// The picker is gone: the next one reads the remote value again.
void Release();

}  // namespace ItemLayout
