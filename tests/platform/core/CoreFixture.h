/*
 * Lets tests check which hooks a behaviour receives and in what order. Recorders append to a
 * journal owned by the test, several can share one and be told apart by id, and a small helper
 * counts entries.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <string>
#include <vector>

// A behaviour that writes each hook it receives into a shared journal.
class Recorder : public platform::Behaviour {
public:
    // Only the journal's address is kept, so the journal must outlive the recorder, including the
    // onDestroy() note.
    explicit Recorder(std::vector<std::string>& journal, std::string id = "")
        : journal_(&journal), id_(std::move(id)) {}
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    // With id "a", awake is written as "a.awake"; without an id, as plain "awake".
    void note(const std::string& what) { journal_->push_back(id_.empty() ? what : id_ + "." + what); }

private:
    std::vector<std::string>* journal_;
    std::string id_;
};

// Entries must match in full, so "update" does not count "a.update" or "fixedUpdate".
inline int countOf(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry;
    return n;
}
