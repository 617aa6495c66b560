#pragma once
// Reading the data dictionary (\ini\tabelas.ini) as the lookups need it:
// the tables in file order with their captions, each table's fields in
// column order with their type words, labels, search orders and links to
// other tables.  The file is read once, when the reader is made.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class TIni;

// One link of a table's ".relacionamentos" section: the key names the
// related table (possibly with a "_" suffix); the value is related table,
// ".", its key, "=", table, ".", field, "|", fields to show.
struct Relacionamento {
  QString chave;
  QString valor;
  QString Tabela() const;          // the key without its "_" suffix
  QString Destino() const;         // the value after "=", up to "|": table.field of this side
  QString ChaveRelacionada() const;  // the related table's key field (between its "." and "=")
};

class LeituraDicionario {
public:
  LeituraDicionario();             // reads \ini\tabelas.ini
  ~LeituraDicionario();
  LeituraDicionario(const LeituraDicionario&) = delete;
  LeituraDicionario& operator=(const LeituraDicionario&) = delete;

  QStringList Tabelas() const;                        // keys of [tabelas], in order
  QString Titulo(const QString& tabela) const;        // its [tabelas] entry up to "|"
  QStringList Campos(const QString& tabela) const;    // keys of <tabela>.campos, in order
  bool TemCampo(const QString& tabela, const QString& campo) const;
  bool TemTabela(const QString& tabela) const;        // it declares fields for the table
  // The type word upper-cased and trimmed, without the key mark "*"
  // ("CHARACTER(40)", "INTEGER"); empty for a field the table does not have.
  QString Tipo(const QString& tabela, const QString& campo) const;
  // The field's caption (<tabela>.DisplayLabel); empty when there is none.
  QString Rotulo(const QString& tabela, const QString& campo) const;
  std::vector<Relacionamento> Relacionamentos(const QString& tabela) const;
  // The keys and values of a section, in file order.
  std::vector<std::pair<QString, QString>> Secao(const QString& secao) const;

private:
  std::unique_ptr<TIni> ini_;
};

// A product filter over one of the tables an installation adds to the
// products (collections "ColMer", genres "GenMer", stations "EstMer") has
// something to look up only where the dictionary declares both the table
// and the products' link to it ("mercador.Cod" + the table).
bool FiltroProdutoDeclarado(const QString& tabela);

// "table.field" -> "field"; a text without a point stays as it is.
QString ParteCampo(const QString& item);
// "table.field" -> "table"; empty without a point.
QString ParteTabela(const QString& item);
