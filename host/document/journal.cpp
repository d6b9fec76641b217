// The document's undo journal: entries recorded as art changes, toggled to undo and redo them,
// a drag event's revert and rollback, and the history of gestures. Changes art and layers only
// as the entries say, through the document's tree operations.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "document/document.h"

namespace qv::host {

void Document::growJournal(std::size_t count) {
  journal_.reserve(std::max(journal_.size() + count, 2 * journal_.capacity()));
}

Document::Entry* Document::record(Entry::Kind kind, Art* art, Place place) {
  if (!journaling_) return nullptr;
  Entry& entry = journal_.emplace_back();
  entry.kind = kind;
  entry.art = art;
  entry.place = place;
  return &entry;
}
Art& Document::edit(Art& art) {
  noteChange(art);
  if (journaling_ && art.journalMark != journalMark_) {
    // The copy and the room for its entry first: when memory runs out, nothing has changed.
    auto before = std::make_unique<ArtContent>(art);
    reserveEntries(1);
    record(Entry::Changed, &art)->content = std::move(before);
    art.journalMark = journalMark_;
  }
  return art;
}

void Document::trackChanges(bool on) {
  tracking_ = on;
  takeChangedArt();
}

void Document::noteNewChange(Art& art) noexcept {
  art.changeMark = changeMark_;
  try {
    changed_.handles.push_back(art.handle);
  } catch (const std::bad_alloc&) {
    changed_.complete = false;
  }
}

void Document::noteMove(Art& art) noexcept {
  if (!tracking_) return;
  noteChange(art);
  if (art.container.art != nullptr) noteChange(*art.container.art);
  if (art.moveMark == changeMark_) return;
  art.moveMark = changeMark_;
  try {
    changed_.moved.push_back(art.handle);
  } catch (const std::bad_alloc&) {
    changed_.complete = false;
  }
}

Document::ChangedArt Document::takeChangedArt() {
  ChangedArt taken = std::move(changed_);
  changed_ = ChangedArt{};
  if (++changeMark_ == 0) {
    // No art may keep a mark the counter will hand out again.
    art_.forEachLive([](Art& art) { art.changeMark = art.moveMark = 0; });
    changeMark_ = 1;
  }
  return taken;
}

void Document::nextJournalMark() {
  if (++journalMark_ == 0) {
    // No art may keep a mark the counter will hand out again.
    art_.forEachLive([](Art& art) { art.journalMark = 0; });
    journalMark_ = 1;
  }
}

void Document::beginGesture() {
  // Room for the gesture's undo step first, so that ending the gesture cannot fail to keep it;
  // when memory runs out here, no gesture has begun.
  if (history_.size() == history_.capacity()) {
    history_.reserve(std::max<std::size_t>(8, 2 * history_.capacity()));
  }
  forgetRedo();
  journaling_ = true;
  journal_.clear();
  nextJournalMark();
}

void Document::undo(Entry& entry) {
  Art* const art = entry.art;
  switch (entry.kind) {
    case Entry::Created:
      entry.place = detach(*art);
      setDisposed(*art, true);
      break;
    case Entry::Disposed:
      setDisposed(*art, false);
      attach(*art, entry.place);
      break;
    case Entry::Changed:
      noteChange(*art);
      std::swap(static_cast<ArtContent&>(*art), *entry.content);
      indexSelected(*art);
      break;
    case Entry::Moved: {
      const Place other = detach(*art);
      attach(*art, entry.place);
      entry.place = other;
      break;
    }
    case Entry::LayerCreated: {
      Entry::Detail& layer = *entry.detail;
      const auto it = std::find_if(layers_.begin(), layers_.end(),
                                   [&layer](const Layer& l) { return l.handle == layer.layer; });
      layer.index = static_cast<std::size_t>(it - layers_.begin());
      layer.removed.emplace(std::move(*it));
      ++layerRevision_;
      layers_.erase(it);
      std::swap(current_, layer.current);
      break;
    }
    case Entry::Reverted:
      for (std::size_t i = entry.detail->first; i < entry.detail->last; ++i) redo(journal_[i]);
      break;
  }
}

void Document::redo(Entry& entry) {
  Art* const art = entry.art;
  switch (entry.kind) {
    case Entry::Created:
      setDisposed(*art, false);
      attach(*art, entry.place);
      break;
    case Entry::Disposed:
      entry.place = detach(*art);
      setDisposed(*art, true);
      break;
    case Entry::Changed:
    case Entry::Moved:
      undo(entry);  // a swap both ways
      break;
    case Entry::LayerCreated: {
      Entry::Detail& layer = *entry.detail;
      layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(layer.index),
                     std::move(*layer.removed));
      layer.removed.reset();
      ++layerRevision_;
      std::swap(current_, layer.current);
      break;
    }
    case Entry::Reverted:
      undoRange(journal_, entry.detail->first, entry.detail->last);
      break;
  }
}

void Document::undoRange(Journal& journal, std::size_t first, std::size_t last) {
  for (std::size_t i = last; i-- > first;) undo(journal[i]);
}

void Document::revertAndDrop(Journal& journal, std::size_t first) {
  for (std::size_t i = journal.size(); i-- > first;) {
    Entry& entry = journal[i];
    // What the entry created goes at once: undoing it first would pass over it twice.
    if (entry.kind == Entry::Created) {
      destroy(*entry.art);
    } else {
      undo(entry);
    }
  }
  journal.resize(first);
}

void Document::dropUndone(Journal& journal, std::size_t first, std::size_t last) {
  for (std::size_t i = last; i-- > first;) {
    if (journal[i].kind == Entry::Created) destroy(*journal[i].art);
  }
  journal.erase(journal.begin() + static_cast<std::ptrdiff_t>(first),
                journal.begin() + static_cast<std::ptrdiff_t>(last));
}

void Document::revertGesture() {
  if (inEvent_) {
    // Undone, not dropped: a failed event redoes them. Entries before obsolete_ are undone
    // already. What the entry needs is allocated before anything is undone.
    auto detail = std::make_unique<Entry::Detail>();
    reserveEntries(1);
    const std::size_t last = journal_.size();
    undoRange(journal_, obsolete_, last);
    Entry& reverted = *record(Entry::Reverted, nullptr);
    reverted.detail = std::move(detail);
    reverted.detail->first = obsolete_;
    reverted.detail->last = last;
    obsolete_ = journal_.size();
  } else {
    revertAndDrop(journal_, 0);
  }
  nextJournalMark();
}

void Document::beginEvent() {
  if (!journaling_) return;
  inEvent_ = true;
  eventStart_ = journal_.size();
  // Art the gesture changed before gets a new entry for the state this event starts from.
  nextJournalMark();
}

void Document::rollbackEvent() {
  if (!inEvent_) return;
  revertAndDrop(journal_, eventStart_);
  obsolete_ = 0;
  inEvent_ = false;
  nextJournalMark();
}

void Document::endEvent() {
  if (!inEvent_) return;
  inEvent_ = false;
  // Up to obsolete_ the journal runs from mouse down and back again: what it created is out
  // of the tree for good.
  dropUndone(journal_, 0, obsolete_);
  obsolete_ = 0;
}

void Document::endGesture() {
  if (!journal_.empty()) history_.push_back(std::move(journal_));
  journal_.clear();
  nextJournalMark();
  journaling_ = false;
}

bool Document::undoLastStep() {
  if (history_.empty() || journaling_) return false;
  Journal& step = redo_.emplace_back(std::move(history_.back()));
  history_.pop_back();
  undoRange(step, 0, step.size());
  nextJournalMark();
  return true;
}

bool Document::redoLastStep() {
  if (redo_.empty() || journaling_) return false;
  Journal& step = history_.emplace_back(std::move(redo_.back()));
  redo_.pop_back();
  for (Entry& entry : step) redo(entry);
  nextJournalMark();
  return true;
}

void Document::forgetHistoryOutsideGesture() {
  if (journaling_) return;
  forgetRedo();
  // A done step holds the art its gesture disposed; nothing else refers to it.
  for (Journal& step : history_) {
    for (Entry& entry : step) {
      if (entry.kind == Entry::Disposed) destroy(*entry.art);
    }
  }
  history_.clear();
}

void Document::forgetRedo() {
  // An undone step holds what its gesture created as disposed art; nothing else refers to it,
  // since every later step was undone before it.
  for (Journal& step : redo_) dropUndone(step, 0, step.size());
  redo_.clear();
}

}  // namespace qv::host
