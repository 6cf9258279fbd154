#pragma once
// The texts with which the program tells the user that the record database
// failed: which file, why, and what becomes of the project.
#include <QString>

#include "configurator/frame/record_store.h"

// The reason in the user's words.
QString recordProblemText(RecordStoreError::Problem problem);

// At start-up: the database cannot be used; the program works on without records.
QString databaseUnavailableText(const QString &file, const RecordStoreError &error);

// A record that was not written or deleted; what is shown stays as it was.
enum class RecordAction { Write, Delete, Read };
QString recordActionFailedText(RecordAction action, const QString &file, const RecordStoreError &error);
