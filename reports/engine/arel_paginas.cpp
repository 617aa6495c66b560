// The wizard's pages at work: moving entries between the field lists,
// editing printed fields and conditions, the timer that keeps the form in
// step with the selection, the keys, opening and closing.
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>

#include "foundation/datas/datas.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/ui/listas.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/barra_status.h"

namespace {

const QString kMascaraData = QStringLiteral("00/00/0000;_");

QString TextoListaOperador(const QString& letra) {
  static const QHash<QString, QString> t{
      {QStringLiteral("t"), QStringLiteral("todos")},     {QStringLiteral("i"), QStringLiteral("começa com")},
      {QStringLiteral("c"), QStringLiteral("contém")},    {QStringLiteral(">"), QStringLiteral("maior que")},
      {QStringLiteral("<"), QStringLiteral("menor que")}, {QStringLiteral("="), QStringLiteral("igual a")},
      {QStringLiteral("e"), QStringLiteral("entre")},     {QStringLiteral("n"), QStringLiteral("é nulo")}};
  return t.value(letra).leftJustified(16, u' ');
}

// Field lists show "table caption.label" instead of their entries.
class DelegateCamposAssistente : public QStyledItemDelegate {
public:
  DelegateCamposAssistente(const TAssRel& a, QObject* dono) : QStyledItemDelegate(dono), a_(a) {}

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->text = a_.TextoDesenhadoCampo(indice.data().toString());
  }

private:
  const TAssRel& a_;
};

// The condition list: label, operator and values in three columns.
class DelegateCondicoesAssistente : public QStyledItemDelegate {
public:
  DelegateCondicoesAssistente(const TAssRel& a, QObject* dono) : QStyledItemDelegate(dono), a_(a) {}
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
    const QStringList colunas = a_.ColunasCondicao(indice.row());
    const int xs[] = {0, 180, 280};
    pintor->save();
    pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < colunas.size() && i < 3; ++i)
      pintor->drawText(o.rect.adjusted(xs[i] + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, colunas[i]);
    pintor->restore();
  }

private:
  const TAssRel& a_;
};

void EscolherLinha(QListWidget* l, int indice) {
  l->clearSelection();
  if (indice >= 0 && indice < l->count()) {
    l->setCurrentRow(indice);
    l->item(indice)->setSelected(true);
  }
}

}  // namespace

// ---- shared list operations

int TAssRel::GetFirstSelection(QListWidget* List) {
  for (int i = 0; i < List->count(); ++i)
    if (List->item(i)->isSelected()) return i;
  return -1;
}

bool TAssRel::MoveSelected(QListWidget* List, QListWidget* Items) {
  bool moveu = false;
  for (int i = List->count() - 1; i >= 0; --i) {
    if (!List->item(i)->isSelected()) continue;
    QListWidgetItem* item = List->takeItem(i);
    item->setSelected(false);
    Items->addItem(item);
    moveu = true;
  }
  return moveu;
}

void TAssRel::SetItem(QListWidget* List, int Index) {
  if (List->count() > 0) {
    if (Index < 0) Index = 0;
    if (Index >= List->count()) Index = List->count() - 1;
    EscolherLinha(List, Index);
  }
  SetButtons();
}

void TAssRel::SetButtons() {
  IncludeBtn2->setEnabled(lbImpOri->count() > 0);
  ExcludeBtn2->setEnabled(lbImpEsc->count() > 0);
  IncludeBtn->setEnabled(lbClaOri->count() > 0);
  ExcludeBtn->setEnabled(lbClaEsc->count() > 0);
}

void TAssRel::MoverEntre(QListWidget* de, QListWidget* para) {
  const int indice = GetFirstSelection(de);
  MoveSelected(de, para);
  SetItem(de, indice);
  SetItem(para, para->count());
}

void TAssRel::IncludeBtn2Click() { MoverEntre(lbImpOri, lbImpEsc); }
void TAssRel::ExcludeBtn2Click() { MoverEntre(lbImpEsc, lbImpOri); }
void TAssRel::IncludeBtnClick() { MoverEntre(lbClaOri, lbClaEsc); }
void TAssRel::ExcludeBtnClick() { MoverEntre(lbClaEsc, lbClaOri); }

// ---- printed fields

void TAssRel::eDisplayChange() {
  if (preenchendo_) return;
  QListWidgetItem* item = lbImpEsc->currentItem();
  lTamDes->setText(QString::number(eDes->text().size()));
  if (!item) return;
  const QString e = item->text();
  item->setText(ParteEntrada(e, 0) + u'|' + ParteEntrada(e, 1) + u'|' + ParteEntrada(e, 2) + u'|' + eTam->text() +
                u'|' + eDes->text() + u'|' + eFor->text() + u'|');
  entradaMostrada_ = item->text();
}

QString TAssRel::TextoDesenhadoCampo(const QString& entrada) const {
  const QString parte = ParteEntrada(entrada, 1).section(u'.', 0, 0);
  QString titulo = iniTab ? iniTab->Titulo(parte) : QString();
  if (titulo.isEmpty()) titulo = parte;
  return titulo.left(12) + u'.' + ParteEntrada(entrada, 0);
}

// ---- conditions

QStringList TAssRel::ColunasCondicao(int linha) const {
  if (linha < 0 || linha >= lbCamCon->count()) return {};
  const QString valor = linha < lbCon->count() ? lbCon->item(linha)->text() : QStringLiteral("t");
  const QString op = ParteEntrada(valor, 0).isEmpty() ? QStringLiteral("t") : ParteEntrada(valor, 0);
  QStringList r{ParteEntrada(lbCamCon->item(linha)->text(), 0), TextoListaOperador(op)};
  if (op != QLatin1String("t")) {
    QString valores = ParteEntrada(valor, 1);
    if (!ParteEntrada(valor, 2).isEmpty()) valores += QStringLiteral(" e ") + ParteEntrada(valor, 2);
    r << valores;
  }
  return r;
}

QString TAssRel::OperadorEscolhido() const {
  const QString letra = cbCom->currentData().toString();
  return letra.isEmpty() ? QStringLiteral("t") : letra;
}

void TAssRel::eComChange() {
  if (preenchendo_) return;
  const int i = lbCamCon->currentRow();
  const QString op = OperadorEscolhido();
  if (i >= 0 && i < lbCon->count() && !ValorEdit(eCom).isEmpty())
    lbCon->item(i)->setText(op + u'|' + ValorEdit(eCom) + u'|' + ValorEdit(eCom2));
  lbCamCon->viewport()->update();
  lE->setVisible(op == QLatin1String("e"));
  eCom2->setVisible(op == QLatin1String("e"));
}

// The text of a value edit; a date mask left blank counts as empty.
QString TAssRel::ValorEdit(const QLineEdit* e) const {
  if (!e->inputMask().isEmpty() && !e->hasAcceptableInput() && e->text().remove(u'/').trimmed().isEmpty()) return {};
  return e->text();
}

void TAssRel::cbParClick() {
  QListWidgetItem* item = lbCamCon->currentItem();
  if (!item) return;
  item->setText(item->text().section(u'|', 0, 3) +
                (cbPar->isChecked() ? QStringLiteral("|Parametro=1") : QStringLiteral("|Parametro=0")));
}

void TAssRel::MaiusculasValor(QLineEdit* e) {
  const QString maior = e->text().toUpper();
  if (maior == e->text()) return;
  const int cursor = e->cursorPosition();
  e->setText(maior);
  e->setCursorPosition(cursor);
}

void TAssRel::PreencherValor(QLineEdit* e, const QString& valor) {
  e->setInputMask(ValidarData(valor) ? kMascaraData : QString());
  e->setText(valor);
  if (!e->inputMask().isEmpty()) e->setCursorPosition(0);
}

void TAssRel::MostrarCondicao(int i) {
  preenchendo_ = true;
  EscolherLinha(lbCon, i);
  const QString entrada = lbCamCon->item(i)->text(), valor = lbCon->item(i)->text();
  cbPar->setChecked(ParteEntrada(entrada, 4).toUpper() == QLatin1String("PARAMETRO=1"));
  PreencherValor(eCom, ParteEntrada(valor, 1));
  PreencherValor(eCom2, ParteEntrada(valor, 2));
  cbCom->clear();
  const QString letras = QStringLiteral("t") + ParteEntrada(entrada, 3);
  for (const QChar c : letras) cbCom->addItem(TextoListaOperador(QString(c)), QString(c));
  const QString atual = ParteEntrada(valor, 0).isEmpty() ? QStringLiteral("t") : ParteEntrada(valor, 0);
  cbCom->setCurrentIndex(std::max(0, static_cast<int>(cbCom->findData(atual))));
  lE->setVisible(atual == QLatin1String("e"));
  eCom2->setVisible(atual == QLatin1String("e"));
  preenchendo_ = false;
}

// ---- the timer

void TAssRel::Timer1Timer() {
  const QDateTime agora = Relogio::Agora();
  lStatusHora->setText(agora.toString(QStringLiteral("hh:mm")));
  lStatusData->setText(agora.toString(QStringLiteral("dd-MM-yy")));
  if (isActiveWindow()) lStatusDica->setText(DicaDoFoco());
  gbFic->setVisible(rgTipRel->ItemIndex() == 1);
  QListWidgetItem* relatorio = lbRel->currentItem();
  if (!relatorio) {
    for (QListWidget* l : {lbImpOri, lbImpEsc, lbClaOri, lbClaEsc, lbCamCon, lbCon}) l->clear();
    mDes->clear();
    SetButtons();
    return;
  }
  if (QListWidgetItem* impresso = lbImpEsc->currentItem(); impresso && impresso->text() != entradaMostrada_) {
    entradaMostrada_ = impresso->text();
    preenchendo_ = true;
    eDes->setText(ParteEntrada(entradaMostrada_, 4));
    eTam->setText(ParteEntrada(entradaMostrada_, 3));
    eFor->setText(ParteEntrada(entradaMostrada_, 5));
    lTamDes->setText(QString::number(eDes->text().size()));
    preenchendo_ = false;
  }
  if (relatorio->text().compare(vRelAtu, Qt::CaseInsensitive) != 0) {
    CarregarRelatorio();
    SetButtons();
  }
  const int condicao = lbCamCon->currentRow();
  if (condicao >= 0 && condicao < lbCon->count() && lbCon->currentRow() != condicao) MostrarCondicao(condicao);
}

QString TAssRel::DicaDoFoco() const { return ::DicaDoFoco(); }

// ---- keys, opening and closing

void TAssRel::LigarPaginas() {
  IncludeBtn2 = findChild<QPushButton*>(QStringLiteral("IncludeBtn2"));
  ExcludeBtn2 = findChild<QPushButton*>(QStringLiteral("ExcludeBtn2"));
  IncludeBtn = findChild<QPushButton*>(QStringLiteral("IncludeBtn"));
  ExcludeBtn = findChild<QPushButton*>(QStringLiteral("ExcludeBtn"));
  eDes = findChild<QLineEdit*>(QStringLiteral("eDes"));
  eTam = findChild<QLineEdit*>(QStringLiteral("eTam"));
  eFor = findChild<QLineEdit*>(QStringLiteral("eFor"));
  lTamDes = findChild<QLabel*>(QStringLiteral("lTamDes"));
  cbCom = findChild<QComboBox*>(QStringLiteral("cbCom"));
  eCom = findChild<QLineEdit*>(QStringLiteral("eCom"));
  eCom2 = findChild<QLineEdit*>(QStringLiteral("eCom2"));
  lE = findChild<QLabel*>(QStringLiteral("lE"));
  cbPar = findChild<QCheckBox*>(QStringLiteral("cbPar"));
  gbFic = findChild<QGroupBox*>(QStringLiteral("gbFic"));
  lStatusDica = findChild<QLabel*>(QStringLiteral("lStatusDica"));
  lStatusData = findChild<QLabel*>(QStringLiteral("lStatusData"));
  lStatusHora = findChild<QLabel*>(QStringLiteral("lStatusHora"));
  auto clique = [this](const char* nome, void (TAssRel::*metodo)()) {
    if (auto* b = findChild<QPushButton*>(QString::fromLatin1(nome)))
      connect(b, &QPushButton::clicked, this, [this, metodo] { (this->*metodo)(); });
  };
  clique("IncludeBtn2", &TAssRel::IncludeBtn2Click);
  clique("ExcludeBtn2", &TAssRel::ExcludeBtn2Click);
  clique("IncludeBtn", &TAssRel::IncludeBtnClick);
  clique("ExcludeBtn", &TAssRel::ExcludeBtnClick);
  clique("bSobImp", &TAssRel::SobeImpresso);
  clique("bDesImp", &TAssRel::DesceImpresso);
  clique("bSobCla", &TAssRel::SobeOrdem);
  clique("bDesCla", &TAssRel::DesceOrdem);
  clique("SpeedButton8", &TAssRel::SpeedButton8Click);
  clique("SpeedButton9", &TAssRel::SpeedButton9Click);
  clique("Button1", &TAssRel::Button1Click);
  clique("bNov", &TAssRel::bNovClick);
  clique("bSal", &TAssRel::Salvar);
  clique("bExc", &TAssRel::ExcluirRelatorio);
  for (QLineEdit* e : {eDes, eTam, eFor}) connect(e, &QLineEdit::textChanged, this, [this] { eDisplayChange(); });
  for (QLineEdit* e : {eCom, eCom2})
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      if (preenchendo_) return;
      MaiusculasValor(e);
      eComChange();
    });
  connect(cbCom, &QComboBox::currentIndexChanged, this, [this] { eComChange(); });
  connect(cbPar, &QCheckBox::clicked, this, [this] { cbParClick(); });
  for (QListWidget* l : {lbImpOri, lbImpEsc, lbClaOri, lbClaEsc}) l->setItemDelegate(new DelegateCamposAssistente(*this, l));
  lbCamCon->setItemDelegate(new DelegateCondicoesAssistente(*this, lbCamCon));
  eNom->hide();
  eNom->setProperty("Hint", QStringLiteral("Nome do Relatório  <enter>confirma  <esc>cancela"));
  eNom->setPlaceholderText(QStringLiteral("Nome do Relatório  <enter> ou <esc>"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { FormKeyDown(tecla); };
  OnKeyPress = [](TForm&, QChar& tecla) {
    if (tecla == QChar(u'\r') || tecla == QChar(u'\n')) tecla = QChar();
  };
  OnCloseQuery = [this](TForm&) { return FormCloseQuery(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
}

void TAssRel::SobeImpresso() { MoverItemLista(lbImpEsc, -1); }
void TAssRel::DesceImpresso() { MoverItemLista(lbImpEsc, 1); }
void TAssRel::SobeOrdem() { MoverItemLista(lbClaEsc, -1); }
void TAssRel::DesceOrdem() { MoverItemLista(lbClaEsc, 1); }

void TAssRel::SpeedButton8Click() { CriarGrupo(); }
void TAssRel::SpeedButton9Click() { ExcluirGrupo(pcGru->currentIndex()); }

void TAssRel::bNovClick() {
  eNom->clear();
  eNom->show();
  eNom->setFocus();
}

// Enter only moves between the condition controls and confirms the new
// report's name; anywhere else it does nothing.
void TAssRel::FormKeyDown(int& tecla) {
  QWidget* foco = focusWidget();
  if (tecla == Qt::Key_Escape && foco == eNom) {
    eNom->hide();
    tecla = 0;
    return;
  }
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
  tecla = 0;
  if (foco == eNom) {
    NovoRelatorio(eNom->text());
  } else if (foco == lbCamCon) {
    cbCom->setFocus();
  } else if (foco == cbCom || (qobject_cast<QComboBox*>(foco) && pcGru->isAncestorOf(foco))) {
    eCom->setFocus();
  } else if (foco == eCom || foco == eCom2) {
    lbCamCon->setFocus();
  }
}

void TAssRel::Abrir(const QString& pasta, const QString& arquivoIni, const QString& tabela, const QString& titulo) {
  Preparar(pasta, arquivoIni, titulo, tabela);
  FormShow();
  setWindowState(windowState() | Qt::WindowMaximized);
  ShowModal();
  EstaAberto = false;
}

void TAssRel::FormShow() {
  EstaAberto = true;
  // A narrow window stacks the report panel over the pages.
  if (auto* disposicao = findChild<QBoxLayout*>(QStringLiteral("qt_disposicao")))
    disposicao->setDirection(width() < 500 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  if (lbRel->count() > 0) lbRel->setCurrentRow(0);
  SetButtons();
  Timer1->start();
}

bool TAssRel::FormCloseQuery() {
  if (!mVis->isVisible()) return true;
  mVis->hide();
  return false;
}

void TAssRel::FormClose() {
  Timer1->stop();
  EstaAberto = false;
  ModoConversaoTexto = 0;
}
