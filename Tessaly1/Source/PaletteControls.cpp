// The item-level steps of the options palette: the build recipe of each kind of item, and the
// moves of a value between a control and its option variable, also when a key changed the
// variable during a drag. Touches the palette's items
// (through the dialog manager suites) and the variables the item records name.
#include <cstdio>

#include "CopyTools.hpp"
#include "Options.hpp"
#include "PaletteItems.hpp"
#include "SuitePointers.hpp"

namespace ornix::palette {

// A section's position is its tool's number, as the tool files count them: Rim random is entry 4
// and Paint entry 10. ShowOption walks every entry here after the common section.
const Section* const kToolSections[kToolCount] = {
    &kGridSection,      &kDragSection,         &kSoftCenterSection, &kFramedSection,
    &kRimRandomSection, &kWindmillSection,     &kScaledownSection,  &kBouncealongSection,
    &kSpiralSection,    &kCheckerboardSection, &kPaintSection,      &kBasicTileSection,
    &kBackgroundSection};

namespace {

// Spin edits show plain numbers, no unit.
constexpr int32_t kPlainNumber = 0;
// Decimal spins get this precision in BuildItem, after their value is shown.
constexpr int32_t kDecimalPlaces = 2;

// All three spin kinds map to the same spin edit type; BuildItem tells them apart by how it sets
// their limits. The return after the switch covers a value outside the listed enumerators.
const char* TypeName(Kind kind) {
  switch (kind) {
    case Kind::Label:
      return kADMTextStaticType;
    case Kind::IntegerSpin:
    case Kind::SwatchSpin:
    case Kind::DecimalSpin:
      return kADMSpinEditType;
    case Kind::Popup:
      return kADMPopupListType;
    case Kind::CheckBox:
      return kADMTextCheckBoxType;
    case Kind::PushButton:
      return kADMTextPushButtonType;
  }
  return kADMTextStaticType;
}

// Entry k at position k with ID k, so that a popup's value is the position of its entry.
void InsertEntry(ADMListRef list, int32_t position, const char* text) {
  ADMEntryRef entry = sADMList->InsertEntry(list, position);
  if (entry == nullptr) return;
  sADMEntry->SetText(entry, text);
  sADMEntry->SetID(entry, position);
}

// Positions run on across runs. A run gives its explicit list when it has one, else its numbered
// range when numbered() holds, else its single text. For example, text "Row ", first 1, last 3 and
// suffix "" gives "Row 1" to "Row 3" at positions 0 to 2, and the next run starts at 3. A range
// with last below first adds nothing.
void InsertEntries(ADMItemRef popup, std::span<const EntryRun> runs) {
  ADMListRef list = sADMItem->GetList(popup);
  if (list == nullptr) return;
  int32_t position = 0;
  for (const EntryRun& run : runs) {
    if (!run.list.empty()) {
      for (const char* text : run.list) InsertEntry(list, position++, text);
    } else if (run.numbered()) {
      for (int32_t n = run.first; n <= run.last; ++n) {
        char text[64];
        // snprintf cuts the text to 63 characters, so a long prefix or suffix truncates the entry
        // rather than overflowing the buffer.
        std::snprintf(text, sizeof text, "%s%d%s", run.text, static_cast<int>(n), run.suffix);
        InsertEntry(list, position++, text);
      }
    } else {
      InsertEntry(list, position++, run.text);
    }
  }
}

}  // namespace

// Returns null, with no notify proc set, when the dialog cannot create the item. A swatch spin's
// maximum is the swatch count passed in rather than item.maximum; with 12 swatches its range ends
// at 12.
ADMItemRef BuildItem(ADMDialogRef dialog, const Item& item, int32_t swatchCount) {
  ADMItemRef control = sADMDialog->CreateItem(dialog, item.id, TypeName(item.kind), &item.bounds,
                                              nullptr, nullptr, 0);
  if (control == nullptr) return nullptr;
  switch (item.kind) {
    case Kind::Label:
    case Kind::PushButton:
      sADMItem->SetText(control, item.text);
      break;
    case Kind::IntegerSpin:
    case Kind::SwatchSpin:
      sADMItem->SetUnits(control, kPlainNumber);
      sADMItem->SetMinIntValue(control, static_cast<int32_t>(item.minimum));
      sADMItem->SetMaxIntValue(control, item.kind == Kind::SwatchSpin
                                            ? swatchCount
                                            : static_cast<int32_t>(item.maximum));
      ShowValue(control, item);
      break;
    case Kind::DecimalSpin:
      sADMItem->SetUnits(control, kPlainNumber);
      sADMItem->SetMinFloatValue(control, item.minimum);
      sADMItem->SetMaxFloatValue(control, item.maximum);
      ShowValue(control, item);
      sADMItem->SetPrecision(control, kDecimalPlaces);
      break;
    case Kind::Popup:
      // The entries must exist before ShowValue, which selects the entry whose index equals the
      // option value.
      InsertEntries(control, item.entries);
      ShowValue(control, item);
      break;
    case Kind::CheckBox:
      ShowValue(control, item);
      sADMItem->SetText(control, item.text);
      break;
  }
  if (item.notify != nullptr) sADMItem->SetNotifyProc(control, item.notify);
  return control;
}

// Copies the option variable into the control. For a popup, the value is used as a list index;
// this matches the stored value only because InsertEntry gives each entry an ID equal to its
// position. When no entry is found at that index, nothing is selected.
void ShowValue(ADMItemRef control, const Item& item) {
  switch (item.kind) {
    case Kind::IntegerSpin:
    case Kind::SwatchSpin:
      sADMItem->SetIntValue(control, *item.integer);
      break;
    case Kind::DecimalSpin:
      sADMItem->SetFloatValue(control, *item.decimal);
      break;
    case Kind::CheckBox:
      sADMItem->SetBooleanValue(control, *item.flag);
      break;
    case Kind::Popup:
      if (ADMListRef list = sADMItem->GetList(control)) {
        if (ADMEntryRef entry = sADMList->IndexEntry(list, *item.integer)) {
          sADMEntry->Select(entry, true);
        }
      }
      break;
    case Kind::Label:
    case Kind::PushButton:
      break;
  }
}

// The reverse of ShowValue: control to variable. A popup with no list or no active entry leaves
// its variable unchanged, because SelectedEntryID writes only on success.
void ReadValue(ADMItemRef control, const Item& item) {
  switch (item.kind) {
    case Kind::IntegerSpin:
    case Kind::SwatchSpin:
      *item.integer = sADMItem->GetIntValue(control);
      break;
    case Kind::DecimalSpin:
      *item.decimal = sADMItem->GetFloatValue(control);
      break;
    case Kind::CheckBox:
      *item.flag = sADMItem->GetBooleanValue(control) != 0;
      break;
    case Kind::Popup:
      SelectedEntryID(control, *item.integer);
      break;
    case Kind::Label:
    case Kind::PushButton:
      break;
  }
}

// Writes `id` only when both the list and an active entry exist; otherwise it returns false and
// `id` keeps its old value.
bool SelectedEntryID(ADMItemRef popup, int32_t& id) {
  ADMListRef list = sADMItem->GetList(popup);
  if (list == nullptr) return false;
  ADMEntryRef entry = sADMList->GetActiveEntry(list);
  if (entry == nullptr) return false;
  id = sADMEntry->GetID(entry);
  return true;
}

// Items of the section that the dialog does not hold are skipped.
void ShowSection(ADMDialogRef dialog, const Section& section, bool show) {
  for (const Item& item : section.items) {
    if (ADMItemRef control = sADMDialog->GetItem(dialog, item.id)) sADMItem->Show(control, show);
  }
}

}  // namespace ornix::palette

namespace ornix {

// Refreshes every control whose integer, decimal or flag pointer is the address of `variable`, in
// the common section and in every tool section. An option shared by several items updates all of
// them. This is how a key press during a drag, such as ShrinkByKey in the paint tool, reaches the
// palette. It does nothing before the palette exists.
void ShowOption(const void* variable) {
  if (dialogref == nullptr) return;
  const auto show = [variable](const palette::Section& section) {
    for (const palette::Item& item : section.items) {
      if (item.integer != variable && item.decimal != variable && item.flag != variable) continue;
      if (ADMItemRef control = sADMDialog->GetItem(dialogref, item.id)) {
        palette::ShowValue(control, item);
      }
    }
  };
  show(palette::kCommonSection);
  for (const palette::Section* section : palette::kToolSections) show(*section);
}

}  // namespace ornix
