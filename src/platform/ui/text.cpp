/*
 * Makes the text component and its alignment names known to the type registry; measuring, placing
 * and drawing happen in the UI renderer.
 */
#include "platform/ui/text.h"

#include "platform/resources/type_registry.h"

namespace engine {

void Text::DescribeFields(Fields<Text>& f) {
  f.Add("text", &Text::text)
      .Add("fontSize", &Text::fontSize)
      .Add("alignment", &Text::alignment)
      .Add("font", &Text::font);
}

namespace {
// The renderer takes the column as value % 3 and the row as value / 3, so the enumerators must
// keep this row by row order: LowerLeft is 6, giving column 0 and row 2. The && registers Text
// only after the enum its alignment field uses has been registered successfully.
[[maybe_unused]] const bool registered = RegisterEnum<TextAlignment>({{"UpperLeft", TextAlignment::UpperLeft},
                                                                      {"UpperCenter", TextAlignment::UpperCenter},
                                                                      {"UpperRight", TextAlignment::UpperRight},
                                                                      {"MiddleLeft", TextAlignment::MiddleLeft},
                                                                      {"MiddleCenter", TextAlignment::MiddleCenter},
                                                                      {"MiddleRight", TextAlignment::MiddleRight},
                                                                      {"LowerLeft", TextAlignment::LowerLeft},
                                                                      {"LowerCenter", TextAlignment::LowerCenter},
                                                                      {"LowerRight", TextAlignment::LowerRight}}) &&
                                         RegisterComponent<Text, Graphic>("Text");
}

}  // namespace engine
