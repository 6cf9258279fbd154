#pragma once
// `Projektdatensatz`: one project as a row of the record table. The fields in
// the order of the table, each a text (the text of its box) or a check value
// (0 or 1 of its check box). Plain data, no widgets.
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <span>

enum class FieldKind { Text, Check };

struct ProjectField {
    QStringView name; // the column name, umlauts and blanks included
    FieldKind kind;
};

// The 43 fields of a project record in table order.
std::span<const ProjectField> projectFields();
// Index of a field in projectFields(), -1 when there is none of that name.
int projectFieldIndex(QStringView name);

struct Projektdatensatz {
    qint64 Nr = 0;       // key of the stored row; 0 while the record is not stored
    QVariantList values; // one per field of projectFields(): QString or int 0/1

    // A new record: every text empty, every check 0.
    static Projektdatensatz leer();

    QVariant value(QStringView field) const;
    QString text(QStringView field) const { return value(field).toString(); }
    int check(QStringView field) const { return value(field).toInt(); }
    void setValue(QStringView field, const QVariant &value);

    bool operator==(const Projektdatensatz &other) const = default;
};
