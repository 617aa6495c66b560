#include "reports/engine/designer_propriedades.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "reports/engine/designer.h"
#include "reports/engine/escolha_fonte_cor.h"
#include "reports/engine/objetos.h"
#include "reports/engine/rsof1.h"

namespace {

// A whole number typed in a property edit; anything else is the standard
// conversion error.
int InteiroPropriedade(const QLineEdit* e) {
  bool ok = false;
  const int v = e->text().trimmed().toInt(&ok);
  if (!ok)
    throw EConvertError(QLatin1Char('\'') + e->text() + QStringLiteral("' não é um valor inteiro válido"), e->text(),
                        ValorEsperado::Inteiro);
  return v;
}

QLineEdit* EditPropriedade(QWidget* pai, QFormLayout* d, const char* nome, const QString& rotulo) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  d->addRow(rotulo, e);
  return e;
}

QPushButton* BotaoPropriedade(QWidget* pai, QLayout* d, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QLatin1String(nome));
  d->addWidget(b);
  return b;
}

QListWidget* ListaPropriedade(QWidget* pai, QVBoxLayout* d, const char* nome, const QString& rotulo) {
  d->addWidget(new QLabel(rotulo, pai));
  auto* l = new QListWidget(pai);
  l->setObjectName(QLatin1String(nome));
  d->addWidget(l);
  return l;
}

void PintarCorPropriedade(QFrame* painel, const QColor& cor) {
  painel->setAutoFillBackground(true);
  QPalette p = painel->palette();
  p.setColor(QPalette::Window, cor);
  painel->setPalette(p);
}

}  // namespace

JanelaPropriedades::JanelaPropriedades(ProjetistaLayout& projetista, tRelSof1& rel)
    : QWidget(&rel, Qt::Tool | Qt::WindowStaysOnTopHint), projetista_(projetista), rel_(rel) {
  setObjectName(QStringLiteral("JanelaPropriedades"));
  setWindowTitle(QStringLiteral("Propriedades"));
  MontarTexto();
  MontarLinha();
  MontarImagem();
  for (QWidget* p : {pTexto, pLinha, pImagem}) {
    p->move(3, 3);
    p->adjustSize();
    p->hide();
  }
  resize(pTexto->size() + QSize(6, 6));
  // Out of the way while the user works in another program.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
    if (estado != Qt::ApplicationActive) close();
  });
}

void JanelaPropriedades::MontarTexto() {
  pTexto = new QWidget(this);
  pTexto->setObjectName(QStringLiteral("pTexto"));
  auto* d = new QVBoxLayout(pTexto);
  PageControl1 = new QTabWidget(pTexto);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  d->addWidget(PageControl1);

  auto* tabela = new QWidget;
  auto* dt = new QVBoxLayout(tabela);
  lbTabela = ListaPropriedade(tabela, dt, "lbTabela", QStringLiteral("Tabela:"));
  lbCampo = ListaPropriedade(tabela, dt, "lbCampo", QStringLiteral("Campo:"));
  bOkTabela = BotaoPropriedade(tabela, dt, "bOkTabela", QStringLiteral("Ok"));
  PageControl1->addTab(tabela, QStringLiteral("Campo de Tabela"));

  auto* funcao = new QWidget;
  auto* df = new QVBoxLayout(funcao);
  lbFuncao = ListaPropriedade(funcao, df, "lbFuncao", QStringLiteral("Função:"));
  bOkFuncao = BotaoPropriedade(funcao, df, "bOkFuncao", QStringLiteral("Ok"));
  PageControl1->addTab(funcao, QStringLiteral("Campo de Função"));

  connect(lbTabela, &QListWidget::currentTextChanged, this, [this](const QString& t) { TabelaEscolhida(t); });
  connect(bOkTabela, &QPushButton::clicked, this, [this] {
    if (!lbTabela->currentItem() || !lbCampo->currentItem()) return;
    DefinirComando(QStringLiteral("<<@") + lbTabela->currentItem()->text() + u'.' + lbCampo->currentItem()->text() +
                   QStringLiteral(">>"));
  });
  connect(bOkFuncao, &QPushButton::clicked, this, [this] {
    if (!lbFuncao->currentItem()) return;
    const QString e = lbFuncao->currentItem()->text();
    DefinirComando(QStringLiteral("<<") + e.mid(e.indexOf(u'.') + 1) + QStringLiteral(">>"));
  });
}

void JanelaPropriedades::MontarLinha() {
  pLinha = new QWidget(this);
  pLinha->setObjectName(QStringLiteral("pLinha"));
  auto* d = new QFormLayout(pLinha);
  pCor = new QFrame(pLinha);
  pCor->setObjectName(QStringLiteral("pCor"));
  pCor->setFrameShape(QFrame::Box);
  pCor->setMinimumSize(40, 20);
  pCor->installEventFilter(this);
  PintarCorPropriedade(pCor, Qt::black);
  d->addRow(QStringLiteral("Cor:"), pCor);
  eEsquerda = EditPropriedade(pLinha, d, "eEsquerda", QStringLiteral("Esquerda:"));
  eTopo = EditPropriedade(pLinha, d, "eTopo", QStringLiteral("Topo:"));
  eLargura = EditPropriedade(pLinha, d, "eLargura", QStringLiteral("Largura:"));
  eAltura = EditPropriedade(pLinha, d, "eAltura", QStringLiteral("Altura:"));
  bConfirmarLinha = BotaoPropriedade(pLinha, d, "bConfirmarLinha", QStringLiteral("Ok"));
  connect(bConfirmarLinha, &QPushButton::clicked, this, [this] { ConfirmarLinha(); });
}

void JanelaPropriedades::MontarImagem() {
  pImagem = new QWidget(this);
  pImagem->setObjectName(QStringLiteral("pImagem"));
  auto* d = new QFormLayout(pImagem);
  udProporcional = new QSpinBox(pImagem);
  udProporcional->setObjectName(QStringLiteral("udProporcional"));
  udProporcional->setRange(0, 1000);
  udProporcional->setValue(proporcional_);
  d->addRow(QStringLiteral("Alterar Tamanho Proporcional:"), udProporcional);
  eLarguraImagem = EditPropriedade(pImagem, d, "eLarguraImagem", QStringLiteral("Largura:"));
  eAlturaImagem = EditPropriedade(pImagem, d, "eAlturaImagem", QStringLiteral("Altura:"));
  bConfirmarImagem = BotaoPropriedade(pImagem, d, "bConfirmarImagem", QStringLiteral("Ok"));
  connect(udProporcional, &QSpinBox::valueChanged, this, [this](int v) { Proporcional(v); });
  connect(bConfirmarImagem, &QPushButton::clicked, this, [this] { ConfirmarImagem(); });
}

void JanelaPropriedades::Mostrar() {
  PreencherListas();
  MostrarPainelDe(projetista_.Selecionado());
  show();
  raise();
}

void JanelaPropriedades::PreencherListas() {
  lbTabela->clear();
  lbTabela->addItems(rel_.TabelasDataSets);
  lbFuncao->clear();
  lbFuncao->addItems(rel_.CamposValores);
}

void JanelaPropriedades::MostrarPainelDe(QWidget* objeto) {
  pTexto->setVisible(qobject_cast<tLabelSof*>(objeto));
  pLinha->setVisible(qobject_cast<TShapeSof*>(objeto));
  pImagem->setVisible(qobject_cast<TImagemSof*>(objeto));
  if (auto* r = qobject_cast<TShapeSof*>(objeto)) {
    PintarCorPropriedade(pCor, CorDoWindows(r->Cor));
    eEsquerda->setText(QString::number(r->x()));
    eTopo->setText(QString::number(r->y()));
    eLargura->setText(QString::number(r->width()));
    eAltura->setText(QString::number(r->height()));
  } else if (auto* i = qobject_cast<TImagemSof*>(objeto)) {
    eLarguraImagem->setText(QString::number(i->width()));
    eAlturaImagem->setText(QString::number(i->height()));
  }
}

// "Next" and the fields of the table's data set; "Consulta" (no table of
// that name) lists the fields of every query.
void JanelaPropriedades::TabelaEscolhida(const QString& tabela) {
  lbCampo->clear();
  if (tabela.isEmpty()) return;
  QStringList campos{QStringLiteral("Next")};
  auto nomes = [&campos](const TDataSet* ds) {
    for (const auto& f : ds->Fields()) campos << f->FieldName();
  };
  bool achou = false;
  for (const TDataSet* ds : rel_.DataSetsExecucao())
    if (auto* t = qobject_cast<const Tabela*>(ds); t && t->TableName().section(u'.', 0, 0) == tabela) {
      nomes(ds);
      achou = true;
    }
  if (!achou)
    for (const TDataSet* ds : rel_.DataSetsExecucao())
      if (qobject_cast<const Consulta*>(ds)) nomes(ds);
  lbCampo->addItems(campos);
}

void JanelaPropriedades::DefinirComando(const QString& comando) {
  auto* l = qobject_cast<tLabelSof*>(projetista_.Selecionado());
  if (!l) return;
  l->SetComando(comando);
  projetista_.eComando->setText(comando);
}

bool JanelaPropriedades::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == pCor && evento->type() == QEvent::MouseButtonPress) {
    QColor cor = pCor->palette().color(QPalette::Window);
    if (EscolherCor(cor, this)) PintarCorPropriedade(pCor, cor);
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void JanelaPropriedades::ConfirmarLinha() {
  auto* r = qobject_cast<TShapeSof*>(projetista_.Selecionado());
  if (!r) return;
  const int esquerda = InteiroPropriedade(eEsquerda), topo = InteiroPropriedade(eTopo);
  const int largura = InteiroPropriedade(eLargura), altura = InteiroPropriedade(eAltura);
  r->Cor = CorParaWindows(pCor->palette().color(QPalette::Window));
  r->setGeometry(esquerda, topo, largura, altura);
  r->update();
}

void JanelaPropriedades::ConfirmarImagem() {
  auto* i = qobject_cast<TImagemSof*>(projetista_.Selecionado());
  if (!i) return;
  const int largura = InteiroPropriedade(eLarguraImagem), altura = InteiroPropriedade(eAlturaImagem);
  i->resize(largura, altura);
}

// Each step up grows the picture by 1 %, each step down shrinks it by 1 %
// (rounded to the nearest pixel, halves to even).
void JanelaPropriedades::Proporcional(int valor) {
  const double fator = valor > proporcional_ ? 1.01 : 0.99;
  proporcional_ = valor;
  auto escalar = [fator](QLineEdit* e) {
    e->setText(QString::number(static_cast<int>(std::nearbyint(InteiroPropriedade(e) * fator))));
  };
  escalar(eLarguraImagem);
  escalar(eAlturaImagem);
  ConfirmarImagem();
}
