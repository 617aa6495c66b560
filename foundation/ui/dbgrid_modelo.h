#pragma once
// The table model behind TDBGrid: one row per record, one column per visible
// field.  Rows other than the current one are read without moving the data
// set (TDataSet::TextoNaLinhaDaGrade), so painting fires no scroll events;
// the data set keeps only a window of a big table's rows, so a grid over a
// large table fetches just what it shows.  While a record is being inserted
// it is an extra row at its place.  The current row is the data set's
// position as it stands (RecNoNaGrade).
//
// The grid never waits for a count: its rows are the ones the data set
// knows, more are read as the view reaches the last of them (fetchMore),
// and a data set whose count is cheap (a table) is counted a moment after
// the rows show; the rows are then read again and linhasDeslocadas tells
// the view how far the positions moved.
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class QTimer;

class TDataLink;
class TDataSet;
class TDataSource;
class TField;

class TDBGridModelo : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TDBGridModelo(QObject* pai = nullptr);

  TDataLink& Link() const { return *link_; }
  bool ReadOnly = false;
  // The text colour of a row by the data set's RecNo (a QColor, or an
  // invalid value for the style's own); none set: the style's.
  std::function<QVariant(int recNo)> CorDaLinha;

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
  bool canFetchMore(const QModelIndex& pai) const override;
  void fetchMore(const QModelIndex& pai) override;

  TField* Campo(int coluna) const;   // the field of a column
  // The field name of a column, or the free column's name.
  QString NomeColuna(int coluna) const;
  int LinhaAtual() const;            // the current record's row; -1 none
  int RecNoDaLinha(int linha) const; // the data set's RecNo of a row
  // A first column that no field backs (a grid's own tick column), titled
  // titulo; only while the data set has no field of that name.  An empty
  // name removes it.
  void DefinirColunaLivre(const QString& nome, const QString& titulo);
  bool ColunaLivre(int coluna) const;
  // Moves the data set to a row; a refusal (a post that fails) goes to the
  // error handler and the current row stays.
  void IrPara(int linha);

signals:
  void linhaAtualMudou(int linha);
  // The rows were read again after the positions moved by deslocamento.
  void linhasDeslocadas(int deslocamento);

private:
  TDataSet* DataSet() const;
  int Linhas() const;
  void Recarregar();
  void EstadoMudou();
  void RegistroMudou(TField* campo);
  void LinhaMudou(int linha);
  void ContarDepois();
  bool AcompanharLinhas();
  void PosicoesMudaram(int deslocamento);

  TDataLink* link_;
  QTimer* contagem_;
  QStringList colunas_;
  QString livre_, tituloLivre_;
  bool temLivre_ = false;
  int linhas_ = 0;
  int atual_ = -1;
};
