#pragma once
// tEditFind: the filter field of report and query forms.  One of three
// kinds:
//   - a code (with Tabela: its description is looked up by CampoChave and
//     shown beside it; the code may be a comma list);
//   - a single date (DataUnica);
//   - a date interval (Intervalo).
// It validates itself (IsValid) and gives the piece of the report's where
// clause for its column: Where = "and " + CampoSql + " " + StringSql.
//
// The SQL pieces keep their text form because report forms splice them,
// but they are built only from checked literals: every code becomes an SQL
// string literal (quotes doubled, through the connection's escaping), dates
// enter only after ValidarData and are written by FormatarDataSql, and the
// column (CampoSql) is the form's own text, never the person's input.
//
// The code edit is named like the control, so the field aids (F3) and the
// lookup see it as the control's code field.  F3 on a date opens the
// calendar; the key H puts today.
#include <QFrame>
#include <QString>
#include <functional>

#include "foundation/decimal.h"

class QDate;
class QLabel;
class QLineEdit;

class tEditFind : public QFrame {
  Q_OBJECT
  // Read by class name elsewhere (field aids, lookup, saved form state) and
  // set by the form descriptions.
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString Tabela READ Tabela WRITE SetTabela)
  Q_PROPERTY(QString CampoChave READ CampoChave WRITE SetCampoChave)
  Q_PROPERTY(QString CampoResposta READ CampoResposta WRITE SetCampoResposta)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QString Descricao READ Descricao WRITE SetDescricao)
  Q_PROPERTY(bool Intervalo READ Intervalo WRITE SetIntervalo)
  Q_PROPERTY(bool DataUnica READ DataUnica WRITE SetDataUnica)
public:
  explicit tEditFind(QWidget* pai = nullptr);

  QString Name() const { return objectName(); }
  void SetName(const QString& nome);           // the code edit takes the name too
  QString Caption() const;
  void SetCaption(const QString& legenda);
  int Width() const { return width(); }
  void SetWidth(int largura);

  QString Tabela() const { return fTabela; }
  void SetTabela(const QString& tabela);
  QString CampoChave() const { return fCampoChave; }
  void SetCampoChave(const QString& campo) { fCampoChave = campo; }
  QString CampoResposta() const { return fCampoResposta; }
  void SetCampoResposta(const QString& campo) { fCampoResposta = campo; }
  QString CampoSql() const { return fCampoSql; }
  void SetCampoSql(const QString& campo) { fCampoSql = campo; }

  bool Intervalo() const { return fIntervalo; }
  void SetIntervalo(bool i);                   // clears DataUnica
  bool DataUnica() const { return fDataUnica; }
  void SetDataUnica(bool d);                   // clears Intervalo
  bool Required() const { return fRequired; }
  void SetRequired(bool r) { fRequired = r; }

  int Valori() const { return fValori; }
  void SetValori(int v) { fValori = v; }
  QString Valors() const { return fValors; }
  void SetValors(const QString& v) { fValors = v; }
  Decimal Valorc() const { return fValorc; }
  void SetValorc(const Decimal& v);            // shows it in the code ("%n") and calls OnChange
  QString DataInicials() const { return fDataInicials; }
  void SetDataInicials(const QString& d) { fDataInicials = d; }
  QString DataFinals() const { return fDataFinals; }
  void SetDataFinals(const QString& d) { fDataFinals = d; }
  QString Text() const { return fText; }
  void SetText(const QString& texto);
  QString Descricao() const { return fDescricao; }
  void SetDescricao(const QString& d) { fDescricao = d; }

  QString DataSql() const { return fDataSql; }
  QString StringSql() const { return fStringSql; }
  QString Where() const;
  // Runs the checks in order; a refusal shows its message, focuses the field
  // and aborts the running operation silently (tMeuErro "SemMensagem").
  // False: the field holds no filter and the form leaves its piece out.
  bool IsValid();

  void Clear();
  bool Contem(const QDate& data) const;
  void SetFocus();

  // The inner controls (tests and the field aids reach them).
  QLineEdit* EditCodigo() const { return fEditCodigo; }
  QLineEdit* EditDescricao() const { return fEditDescricao; }
  QLineEdit* DatIni() const { return fDatIni; }
  QLineEdit* DatFin() const { return fDatFin; }
  QLabel* Rotulo() const { return fLabel; }
  QLabel* ImagemAlerta() const { return fImagemAlerta; }

  std::function<void(tEditFind&)> OnChange;

  void setVisible(bool visivel) override;
  // A layout gives the control at least its boxes: their height, and the
  // width of the dates, or of the code and its description.
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  void CodigoMudou();
  bool LerDescricao(const QString& codigo);
  void DatasMudaram();
  void Alertar(const QString& motivo);
  void Reposicionar();
  void PosicionarRotulo();
  bool Data() const { return fIntervalo || fDataUnica; }
  int LarguraDatas() const;
  QString TextoData(QLineEdit* e) const;
  [[noreturn]] void Recusar(const QString& mensagem, const QString& sufixo);
  void ConferirFimDoMes();
  bool ValidarCodigo();
  bool ValidarDatas();

  QLineEdit* fEditCodigo;
  QLineEdit* fEditDescricao;
  QLabel* fImagemAlerta;
  QLineEdit* fEditAtivo;
  QLineEdit* fDatIni;
  QLineEdit* fDatFin;
  QLabel* fLabel;
  QString fTabela, fCampoChave, fCampoResposta;
  int fValori = 0;
  QString fValors;
  Decimal fValorc;
  QString fDataInicials, fDataFinals;
  QString fText;
  QString fDescricao;
  QString fDataSql, fStringSql, fCampoSql;
  bool fIntervalo = false, fDataUnica = false, fRequired = false, fIsValid = false;
  QString fUltDat;
  bool fDatVal = true, fRegVal = false;
  bool atualizando_ = false;
  QSize minimo_;   // the minimum the layout was last told
};

// The IN list of a code field: "in ('5') " from "5", " in ('1','2')" from
// "1,2" (one literal per code of the comma list, each escaped); empty for
// an empty text.
QString ListaSqlDeCodigos(const QString& codigos);
