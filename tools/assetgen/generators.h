// One entry point per family of assets. main.cpp runs them in this order.
#pragma once
#include "asset_out.h"

namespace assetgen {

void GenerateHair(AssetOut& out);         // Hair/Color1..12, hair colour table, cut-hair pictures
void GenerateCustomers(AssetOut& out);    // Head/, Character/ data files, eyeballs, bodies, portraits
void GenerateAccessories(AssetOut& out);  // Accessories/ worn and UIBox pictures
void GenerateBackgrounds(AssetOut& out);  // Background/ photo backdrops and bag pictures
void GenerateDecor(AssetOut& out);        // DecorLayer/ pictures and Json/ catalogues
void GenerateInterface(AssetOut& out);    // UI/, themes, icons, popups, salon backgrounds
void GenerateEffects(AssetOut& out);      // Effects/ bubbles, particles, trail
void GenerateSounds(AssetOut& out);       // Sounds/ clips and the sound table
void GenerateData(AssetOut& out);         // RemoteConfig/ and other data files

}  // namespace assetgen
