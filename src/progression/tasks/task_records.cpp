/*
 * Keeps an index from id to task, built by AfterRead from the list; looking up an id that it lacks
 * gives null.
 */
#include "progression/tasks/task_records.h"

#include <stdexcept>

namespace bw::Game {

Ptr<GameTaskModel> GameTasksModel::GetTaskById(const std::string& id) const {
  return _tasksById.contains(id) ? _tasksById.at(id) : nullptr;
}

void GameTasksModel::AfterRead() {
  _tasksById.clear();
  for (const auto& task : Tasks) {
    if (_tasksById.contains(task->Id)) throw std::invalid_argument("Two tasks have the id " + task->Id);
    _tasksById[task->Id] = task;
  }
}

}  // namespace bw::Game
