#pragma once
// tFiltro: a non-visual holder of filter entries that a form hands to the
// generic lookup.  The entries are "name=value" lines; the lookup reads
// table + ".campos" (a comma list of extra hidden grid fields), table +
// ".filtro" (a filter expression) and an entry named by the lookup's field
// (added to the deleted-rows view).
#include <QObject>
#include <QStringList>

class tFiltro : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList Filtro READ Filtro WRITE SetFiltro)
public:
  explicit tFiltro(QObject* dono = nullptr);

  const QStringList& Filtro() const { return fFiltro; }
  void SetFiltro(const QStringList& linhas) { fFiltro = linhas; }   // copies the lines
  // The value of the first entry called nome (any case); empty when none.
  QString Valor(const QString& nome) const;

private:
  QStringList fFiltro;
};
