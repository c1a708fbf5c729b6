#pragma once

#include "content/teams/FlagDesign.h"

namespace content {

// The flags of the game's national teams, drawn from their shapes and official colours,
// simplified where a detail would not read at the size of a menu picture (coats of arms
// become a plain emblem, script becomes strokes).
class NationalFlags {
public:
    static FlagDesign argentina();
    static FlagDesign australia();
    static FlagDesign belgium();
    static FlagDesign brazil();
    static FlagDesign cameroon();
    static FlagDesign colombia();
    static FlagDesign croatia();
    static FlagDesign denmark();
    static FlagDesign england();
    static FlagDesign france();
    static FlagDesign germany();
    static FlagDesign ghana();
    static FlagDesign iran();
    static FlagDesign italy();
    static FlagDesign ivoryCoast();
    static FlagDesign jamaica();
    static FlagDesign japan();
    static FlagDesign korea();
    static FlagDesign mexico();
    static FlagDesign morocco();
    static FlagDesign netherlands();
    static FlagDesign nigeria();
    static FlagDesign peru();
    static FlagDesign poland();
    static FlagDesign portugal();
    static FlagDesign saudiArabia();
    static FlagDesign senegal();
    static FlagDesign spain();
    static FlagDesign sweden();
    static FlagDesign switzerland();
    static FlagDesign unitedStates();
    static FlagDesign uruguay();
};

}  // namespace content
