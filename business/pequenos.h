#pragma once
// Small procedures of the shared unit used by forms and text reports.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

class QTableWidget;
class QWidget;

// Data plus Meses calendar months, on the same day or, when the target
// month is shorter, on its last day.
QDate SomarMeses(std::uint16_t Meses, const QDate& Data);

// For each "name=value" of Lista, the component of Container called Prefixo
// + name (without regard to case) gets the value as its text; entries
// without such a component are skipped.
void PreencherControles(QWidget* Container, const QStringList& Lista, const QString& Prefixo);

// Fills Grade with Colunas cells per row from Texto, lines "name=value"
// separated by CR LF: each cell takes the part after the first "=" (the
// whole line without one), at most 1000 characters.  A row the text runs
// out in keeps its remaining cells empty.  Nothing happens for 0 columns.
void PreencherGrade(QTableWidget* Grade, int Colunas, const QString& Texto);

// Blanks before Texto up to Largura characters; a longer text is not cut.
QString PreencherEspacosEsquerda(const QString& Texto, int Largura);
