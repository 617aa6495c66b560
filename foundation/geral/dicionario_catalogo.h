#pragma once
// What the schema check needs to know of the database, read in one query at
// the start of the check and then kept up to date with the check's own
// statements, so that a dictionary already in line with the database costs
// no round trip per table or column.
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class TConexao;

struct ColunaBanco {
  QString nome;           // as the catalogue spells it
  int tamanhoTexto = 0;   // n of character(n) / varchar(n); 0 for other types
  bool autoInc = false;   // the server generates its values (sequence default or identity)
};

struct TabelaBanco {
  QString nome;
  std::vector<ColunaBanco> colunas;   // in column order
  // Index of the column in column order, compared without regard to case; -1 when absent.
  int Posicao(const QString& campo) const;
  ColunaBanco* Coluna(const QString& campo);
};

class CatalogoBanco {
public:
  // Every table and view visible in the search path, with its columns, and
  // the names of the indexes.
  static CatalogoBanco Ler(TConexao& c);

  TabelaBanco* Tabela(const QString& nome);   // without regard to case; nullptr when absent
  TabelaBanco& Adicionar(const QString& nome);
  bool TemIndice(const QString& nome) const;  // without regard to case
  void AdicionarIndice(const QString& nome);

private:
  TabelaBanco& Guardar(TabelaBanco&& t);
  QHash<QString, TabelaBanco> tabelas_;   // by case-folded name
  QSet<QString> indices_;                 // case-folded names
};
