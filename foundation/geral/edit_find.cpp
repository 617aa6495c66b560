#include "foundation/geral/edit_find.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "foundation/componente.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/calen.h"
#include "foundation/ui/mascara.h"

namespace {
constexpr int Altura = 26;
constexpr int LarguraCodigo = 66;
constexpr int LarguraData = 106;
constexpr int Alerta = 13;

const MascaraEdicao& MascaraData() {
  static const MascaraEdicao m = ConverterMascara(QStringLiteral("99/99/9999;1;_"));
  return m;
}

QLineEdit* EdicaoData(QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setInputMask(MascaraData().qt);
  e->setEnabled(false);
  e->hide();
  return e;
}

// One SQL string literal: through the connection's own escaping when there
// is one, else with its quotes doubled (standard-conforming strings).
QString Literal(QString valor) {
  valor.remove(QChar(0));
  if (Conexao && Conexao->Connected()) return Conexao->EscaparLiteral(valor);
  return u'\'' + valor.replace(u'\'', QStringLiteral("''")) + u'\'';
}
}  // namespace

QString ListaSqlDeCodigos(const QString& codigos) {
  if (codigos.isEmpty()) return {};
  if (!codigos.contains(u',')) return QStringLiteral("in (") + Literal(codigos) + QStringLiteral(") ");
  QStringList literais;
  for (const QString& c : codigos.split(u',')) literais << Literal(c);
  return QStringLiteral(" in (") + literais.join(u',') + u')';
}

tEditFind::tEditFind(QWidget* pai) : QFrame(pai) {
  setFrameStyle(QFrame::NoFrame);
  QFont fonte(QStringLiteral("Courier New"), 12);
  fonte.setBold(true);
  setFont(fonte);
  SetTag(this, 1);
  resize(width(), Altura);

  fEditCodigo = new QLineEdit(this);
  fEditCodigo->setGeometry(0, 0, LarguraCodigo, Altura);
  fEditDescricao = new QLineEdit(this);
  fEditDescricao->setEnabled(false);
  fEditAtivo = new QLineEdit(this);
  fEditAtivo->hide();
  fDatIni = EdicaoData(this);
  fDatFin = EdicaoData(this);
  fLabel = new QLabel(pai);
  fImagemAlerta = new QLabel(this);
  fImagemAlerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(Alerta, Alerta));
  fImagemAlerta->resize(Alerta, Alerta);
  fImagemAlerta->hide();

  // The code edit is named like the control, however the name is given.
  connect(this, &QObject::objectNameChanged, fEditCodigo, [this](const QString& nome) {
    fEditCodigo->setObjectName(nome);
  });
  connect(fEditCodigo, &QLineEdit::textChanged, this, &tEditFind::CodigoMudou);
  connect(fDatIni, &QLineEdit::textChanged, this, &tEditFind::DatasMudaram);
  connect(fDatFin, &QLineEdit::textChanged, this, &tEditFind::DatasMudaram);
  fDatIni->installEventFilter(this);
  fDatFin->installEventFilter(this);
  connect(this, &QObject::destroyed, fLabel, &QObject::deleteLater);
  Reposicionar();
}

void tEditFind::SetName(const QString& nome) { setObjectName(nome); }

QString tEditFind::Caption() const { return fLabel->text(); }

void tEditFind::SetCaption(const QString& legenda) {
  fLabel->setText(legenda);
  Reposicionar();
}

void tEditFind::SetWidth(int largura) { resize(largura, height()); }

void tEditFind::SetTabela(const QString& tabela) {
  fTabela = tabela;
  Reposicionar();
}

void tEditFind::SetIntervalo(bool i) {
  fIntervalo = i;
  if (i) fDataUnica = false;
  Reposicionar();
}

void tEditFind::SetDataUnica(bool d) {
  fDataUnica = d;
  if (d) fIntervalo = false;
  Reposicionar();
}

void tEditFind::SetValorc(const Decimal& v) {
  fValorc = v;
  const QString texto = FormatoN(static_cast<long double>(v.Bruto()) / Decimal::Escala);
  if (fEditCodigo->text() != texto)
    fEditCodigo->setText(texto);   // the change handler calls OnChange
  else if (OnChange)
    OnChange(*this);
}

// An interval is "dd/mm/yyyy a dd/mm/yyyy" (the "a" at the 12th character).
void tEditFind::SetText(const QString& texto) {
  if (fIntervalo) {
    if (texto.size() > 11 && texto[11] == u'a') {
      fDatIni->setText(texto.mid(0, 10));
      fDatFin->setText(texto.mid(13, 10));
    }
  } else if (fDataUnica) {
    fDatIni->setText(texto);
  } else {
    fEditCodigo->setText(texto.trimmed());
  }
}

QString tEditFind::Where() const { return QStringLiteral("and ") + fCampoSql + u' ' + fStringSql; }

void tEditFind::Clear() {
  fEditCodigo->clear();
  fEditDescricao->clear();
  fEditAtivo->clear();
  fDatIni->clear();
  fDatFin->clear();
}

bool tEditFind::Contem(const QDate& data) const {
  QDate ini, fim;
  return LerData(fDataInicials, ini) && LerData(fDataFinals, fim) && data >= ini && data <= fim;
}

void tEditFind::SetFocus() { (Data() ? fDatIni : fEditCodigo)->setFocus(); }

QString tEditFind::TextoData(QLineEdit* e) const { return MascaraData().Valor(e->displayText()); }

// The code is kept in upper case; with a table its description (and
// whether the row is deleted) is read beside it.
void tEditFind::CodigoMudou() {
  const QString maiusculo = fEditCodigo->text().toUpper();
  if (maiusculo != fEditCodigo->text()) {
    const int cursor = fEditCodigo->cursorPosition();
    fEditCodigo->setText(maiusculo);   // runs this handler again
    fEditCodigo->setCursorPosition(cursor);
    return;
  }
  const QString codigo = maiusculo;
  if (!fTabela.isEmpty() && !codigo.isEmpty()) {
    if (!LerDescricao(codigo)) return;
  } else if (!fTabela.isEmpty()) {
    fEditDescricao->clear();
    fEditAtivo->clear();
    fDescricao.clear();
    fStringSql.clear();
    fRegVal = false;
    if (fRequired) Alertar(QString());
    else Alertar(QStringLiteral("-"));
  } else {
    fDescricao = codigo;
  }
  fValors = codigo;
  fValori = ConverterInteiro(codigo);
  fValorc = ConverterMoeda(codigo);
  fText = codigo;
  if (OnChange) OnChange(*this);
}

// False when the handler has nothing more to do (a failed read cleared a
// one-character code, whose own change has run).
bool tEditFind::LerDescricao(const QString& codigo) {
  const int r = PreencherPorCodigo(fTabela, {fCampoChave}, {fEditDescricao, fEditAtivo},
                                   {fCampoResposta, QStringLiteral("ativo")}, {codigo});
  if (r == -1) {
    fRegVal = false;
    if (codigo.size() == 1) {
      fEditCodigo->clear();
      return false;
    }
    return true;
  }
  fDescricao = codigo + QStringLiteral(" - ") + fEditDescricao->text();
  fStringSql = ListaSqlDeCodigos(codigo);
  const QString ativo = fEditAtivo->text().trimmed();
  if (ativo == QLatin1String("0") || ativo.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    Alertar(QStringLiteral("O cadastro solicitado está excluído"));
    fEditDescricao->setText(QStringLiteral("excluído"));
    fRegVal = false;
  } else if (fEditDescricao->text() == QStringLiteral("não encontrado")) {
    Alertar(QStringLiteral("O cadastro solicitado não existe"));
    fRegVal = false;
  } else {
    Alertar(QStringLiteral("-"));
    fRegVal = true;
  }
  return true;
}

// "-" hides the alert; any other text shows it with that hint.
void tEditFind::Alertar(const QString& motivo) {
  const bool mostrar = motivo != QLatin1String("-");
  fImagemAlerta->setToolTip(mostrar ? motivo : QString());
  fImagemAlerta->setVisible(mostrar);
  Reposicionar();
}

void tEditFind::DatasMudaram() {
  fDataInicials = TextoData(fDatIni);
  fDataFinals = TextoData(fDatFin);
  const bool validas = ValidarData(fDataInicials) && (fDataUnica || ValidarData(fDataFinals));
  fDataSql.clear();
  if (validas) {
    fDatVal = !fIntervalo || ConverterData(fDataInicials) <= ConverterData(fDataFinals);
    if (fDatVal && fDataUnica)
      fDataSql = FormatarDataSql(fDataInicials, 1);
    else if (fDatVal)
      fDataSql = QStringLiteral(" between ") + FormatarDataSql(fDataInicials, 1) + QStringLiteral(" and ") +
                 FormatarDataSql(fDataFinals, 1);
  } else {
    fDatVal = fDataInicials.isEmpty() && !(fIntervalo && !fDataFinals.isEmpty());
  }
  fStringSql = fDataSql;
  fImagemAlerta->setToolTip(validas && !fDatVal ? QStringLiteral("Data Inicial Menor que a Data Final") : QString());
  fImagemAlerta->setVisible(!fDatVal);
  Reposicionar();
  if (fIntervalo) {
    const bool vazio = fDataInicials.isEmpty() && fDataFinals.isEmpty();
    fDescricao = vazio ? QString() : fDataInicials + QStringLiteral(" a ") + fDataFinals;
    fText = fDescricao;
  } else {
    fDescricao = fDataInicials;
    fText = fDataInicials;
  }
  if (OnChange) OnChange(*this);
}

void tEditFind::Reposicionar() {
  if (atualizando_) return;
  atualizando_ = true;
  const bool alerta = !fImagemAlerta->isHidden();
  const int y = (Altura - Alerta) / 2;
  fEditCodigo->setVisible(!Data());
  fEditCodigo->setEnabled(!Data());
  fDatIni->setVisible(Data());
  fDatIni->setEnabled(Data());
  fDatFin->setVisible(fIntervalo);
  fDatFin->setEnabled(fIntervalo);
  if (Data()) {
    fEditDescricao->hide();
    fDatIni->setGeometry(0, 0, LarguraData, Altura);
    fDatFin->setGeometry(LarguraData + 2, 0, LarguraData, Altura);
    resize(LarguraDatas(), Altura);
    fImagemAlerta->move(fIntervalo ? width() - 14 : LarguraData + 4, y);
  } else {
    // Placed shorter than its boxes (by a form's description), it takes their height.
    if (height() < Altura) resize(width(), Altura);
    const bool tabela = !fTabela.isEmpty();
    fEditDescricao->setVisible(tabela);
    fEditCodigo->setGeometry(0, 0, tabela ? LarguraCodigo : width(), Altura);
    const int direita = width() - (alerta ? 14 : 0);
    fEditDescricao->setGeometry(LarguraCodigo + 2, 0, qMax(0, direita - LarguraCodigo - 2), Altura);
    fImagemAlerta->move(width() - 14, y);
  }
  PosicionarRotulo();
  if (minimumSizeHint() != minimo_) {
    minimo_ = minimumSizeHint();
    updateGeometry();
  }
  atualizando_ = false;
}

// The dates side by side, with the warning sign after them when it shows.
int tEditFind::LarguraDatas() const {
  const bool alerta = !fImagemAlerta->isHidden();
  return fIntervalo ? (alerta ? 228 : 214) : (alerta ? 139 : 121);
}

// A code with a table keeps room for its description, as wide as the code.
QSize tEditFind::minimumSizeHint() const {
  if (Data()) return {LarguraDatas(), Altura};
  return {fTabela.isEmpty() ? LarguraCodigo : 2 * LarguraCodigo + 2, Altura};
}

// The caption stands on the parent, 3 pixels left of the control, centred on
// the code box (a layout may make the control taller than its boxes).
void tEditFind::PosicionarRotulo() {
  if (fLabel->parentWidget() != parentWidget()) {
    fLabel->setParent(parentWidget());
    fLabel->setVisible(parentWidget() && isVisible());
  }
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  fLabel->setFont(f);
  fLabel->adjustSize();
  const int meio = std::min(height(), fEditCodigo->geometry().bottom() + 1);
  fLabel->move(x() - 3 - fLabel->width(), y() + (meio - fLabel->height()) / 2);
}

void tEditFind::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Reposicionar();
}

void tEditFind::moveEvent(QMoveEvent* e) {
  QFrame::moveEvent(e);
  PosicionarRotulo();
}

void tEditFind::showEvent(QShowEvent* e) {
  QFrame::showEvent(e);
  PosicionarRotulo();
  if (parentWidget()) fLabel->show();   // without a parent the caption has nowhere to stand
}

// A box hidden before its window shows gets no hide event: its caption, a
// child of the window, would show alone, over the box moved to its place.
void tEditFind::setVisible(bool visivel) {
  QFrame::setVisible(visivel);
  if (!visivel)
    fLabel->hide();
  else if (fLabel->parentWidget())   // without a parent the caption would become a window
    fLabel->show();
}

void tEditFind::hideEvent(QHideEvent* e) {
  QFrame::hideEvent(e);
  fLabel->hide();
}

bool tEditFind::event(QEvent* e) {
  const bool r = QFrame::event(e);
  if (e->type() == QEvent::ParentChange) PosicionarRotulo();
  return r;
}

// On a date: F3 opens the calendar on it, H puts today.
bool tEditFind::eventFilter(QObject* alvo, QEvent* e) {
  auto* data = qobject_cast<QLineEdit*>(alvo);
  if (e->type() != QEvent::KeyPress || (data != fDatIni && data != fDatFin)) return QFrame::eventFilter(alvo, e);
  const int tecla = static_cast<QKeyEvent*>(e)->key();
  if (tecla == Qt::Key_F3) {
    const QString escolhida = AbrirCalendario(data->displayText());
    if (!escolhida.isEmpty()) data->setText(escolhida);
    return true;
  }
  if (tecla == Qt::Key_H) {
    data->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    return true;
  }
  return QFrame::eventFilter(alvo, e);
}
