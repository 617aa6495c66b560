// The field set-up window "Configurações do campo" of direct text reports,
// and the engine's column set-up ("Layout" button, clicks on field labels).
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/ini/ini.h"
#include "foundation/ui/edit_new.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/conf_campos.h"
#include "reports/engine/escolha_fonte_cor.h"
#include "reports/engine/forcon.h"
#include "reports/engine/objetos.h"
#include "reports/engine/rsof1.h"

namespace {

QString SecaoJanela(const QString& campo) { return campo + QStringLiteral(".Layout"); }
QString BandeiraJanela(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

QPushButton* BotaoJanela(QWidget* pai, QBoxLayout* d, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QLatin1String(nome));
  d->addWidget(b);
  return b;
}

TEditNew* EditNumericoJanela(QWidget* pai, QFormLayout* d, const char* nome, const QString& rotulo) {
  auto* e = new TEditNew(pai);
  e->setObjectName(QLatin1String(nome));
  e->SetNumerico(true);
  d->addRow(rotulo, e);
  return e;
}

}  // namespace

TmovConTexRel::TmovConTexRel(QWidget* dono) : TForm(dono) { MontarJanela(); }

TmovConTexRel::~TmovConTexRel() = default;

void TmovConTexRel::MontarJanela() {
  SetName(QStringLiteral("movConTexRel"));
  SetCaption(QStringLiteral("Configurações do campo"));
  auto* d = new QHBoxLayout(this);
  eCampos = new QListWidget(this);
  eCampos->setObjectName(QStringLiteral("eCampos"));
  d->addWidget(eCampos);
  auto* direita = new QVBoxLayout;
  d->addLayout(direita);
  bFonte = BotaoJanela(this, direita, "bFonte", QStringLiteral("Configurar fonte"));
  bCorFundo = BotaoJanela(this, direita, "bCorFundo", QStringLiteral("Cor de fundo"));
  auto* forCon = new QHBoxLayout;
  direita->addLayout(forCon);
  bForCon = BotaoJanela(this, forCon, "bForCon", QStringLiteral("Formatação Condicional..."));
  cbUsaForCon = new QCheckBox(QStringLiteral("Usar"), this);
  cbUsaForCon->setObjectName(QStringLiteral("cbUsaForCon"));
  forCon->addWidget(cbUsaForCon);
  pExemplo = new QLabel(QStringLiteral("Exemplo"), this);
  pExemplo->setObjectName(QStringLiteral("pExemplo"));
  pExemplo->setAutoFillBackground(true);
  direita->addWidget(pExemplo);
  MontarEdicoes(direita);
  bAplicar = BotaoJanela(this, direita, "bAplicar", QStringLiteral("Aplicar"));
  cbReset = new QCheckBox(QStringLiteral("Restaurar padrões deste campo"), this);
  cbReset->setObjectName(QStringLiteral("cbReset"));
  direita->addWidget(cbReset);
  bAplicarTodos = BotaoJanela(this, direita, "bAplicarTodos", QStringLiteral("Aplicar Todos"));

  connect(eCampos, &QListWidget::currentTextChanged, this, [this](const QString& c) {
    if (c.isEmpty()) return;
    LerCon(c);
    MostrarCampo();
  });
  connect(bFonte, &QPushButton::clicked, this, [this] { ConfigurarFonte(); });
  connect(bCorFundo, &QPushButton::clicked, this, [this] { CorDeFundo(); });
  connect(bForCon, &QPushButton::clicked, this, [this] { AbrirFormatacaoCondicional(); });
  connect(bAplicar, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(bAplicarTodos, &QPushButton::clicked, this, [this] { AplicarTodos(); });
}

void TmovConTexRel::MontarEdicoes(QBoxLayout* direita) {
  auto* grade = new QWidget(this);
  auto* f = new QFormLayout(grade);
  eTamCam = EditNumericoJanela(grade, f, "eTamCam", QStringLiteral("Tamanho do campo:"));
  ePosCol = EditNumericoJanela(grade, f, "ePosCol", QStringLiteral("Posicao da Coluna:"));
  eAltLin = EditNumericoJanela(grade, f, "eAltLin", QStringLiteral("altura da linha:"));
  direita->addWidget(grade);
  rg1 = new TRadioGroup(this);
  rg1->setObjectName(QStringLiteral("rg1"));
  rg1->setTitle(QStringLiteral("Visível"));
  rg1->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
  direita->addWidget(rg1);
  // A click into the width or the column marks it for "Aplicar Todos".
  eTamCam->installEventFilter(this);
  ePosCol->installEventFilter(this);
}

bool TmovConTexRel::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    if (objeto == eTamCam) lisEven << QStringLiteral("TamanhoAtual");
    else if (objeto == ePosCol) lisEven << QStringLiteral("PosicaoColuna");
  }
  return TForm::eventFilter(objeto, evento);
}

void TmovConTexRel::RecarregarCampos() {
  if (layout_) Campos = layout_->ReadSection(QStringLiteral("Campos"));
  const QSignalBlocker bloqueio(eCampos);
  eCampos->clear();
  eCampos->addItems(Campos);
  if (!Campos.isEmpty()) eCampos->setCurrentRow(0);
}

void TmovConTexRel::SelecionaCampo(const QString& campo) {
  const QList<QListWidgetItem*> achados = eCampos->findItems(campo, Qt::MatchFixedString);
  {
    const QSignalBlocker bloqueio(eCampos);
    if (!achados.isEmpty()) eCampos->setCurrentItem(achados.first());
  }
  LerCon(campo);
  MostrarCampo();
  show();
  raise();
  eCampos->setFocus();
}

// The loaded settings on the window's controls.
void TmovConTexRel::MostrarCampo() {
  fonteJanela_ = Fonte();
  corFonteJanela_ = CorFonte();
  corFundoJanela_ = CorFundo();
  cbUsaForCon->setChecked(atual_.usaForCon);
  eTamCam->setText(atual_.tamCam);
  ePosCol->setText(atual_.posCol);
  eAltLin->setText(atual_.altLin);
  rg1->setVisible(atual_.rg1Visible);
  rg1->SetItemIndex(atual_.rg1ItemIndex);
  PintarExemploJanela();
}

void TmovConTexRel::PintarExemploJanela() {
  pExemplo->setFont(fonteJanela_);
  QPalette p = pExemplo->palette();
  p.setColor(QPalette::WindowText, corFonteJanela_);
  p.setColor(QPalette::Window, corFundoJanela_);
  pExemplo->setPalette(p);
}

void TmovConTexRel::ConfigurarFonte() {
  if (!EscolherFonte(fonteJanela_, this, &corFonteJanela_)) return;
  PintarExemploJanela();
  lisEven << QStringLiteral("Font");
}

void TmovConTexRel::CorDeFundo() {
  if (!EscolherCor(corFundoJanela_, this)) return;
  PintarExemploJanela();
  lisEven << QStringLiteral("Color");
}

TmovForCon& TmovConTexRel::FormatacaoCondicional() {
  if (!forCon_) {
    forCon_ = new TmovForCon(this);
    forCon_->Inicializar(TamFontePadrao);
  }
  return *forCon_;
}

void TmovConTexRel::AbrirFormatacaoCondicional() {
  if (!layout_ || CampoSelecionado.isEmpty()) return;
  TmovForCon& f = FormatacaoCondicional();
  f.LerForCon(*layout_, CampoSelecionado);
  if (f.ShowModal() != mrOk) return;
  cbUsaForCon->setChecked(true);
  f.Gravar(*layout_);
}

// ------------------------------------------------------------------ writing

void TmovConTexRel::GravarFonte(const QString& s) {
  layout_->WriteString(s, QStringLiteral("Font.Name"), fonteJanela_.family());
  layout_->WriteString(s, QStringLiteral("Font.Size"), QString::number(fonteJanela_.pointSize()));
  layout_->WriteString(s, QStringLiteral("Font.Color"), QString::number(CorParaWindows(corFonteJanela_)));
  layout_->WriteString(s, QStringLiteral("Font.Style.Bold"), BandeiraJanela(fonteJanela_.bold()));
  layout_->WriteString(s, QStringLiteral("Font.Style.Italic"), BandeiraJanela(fonteJanela_.italic()));
  layout_->WriteString(s, QStringLiteral("Font.Style.Underline"), BandeiraJanela(fonteJanela_.underline()));
  layout_->WriteString(s, QStringLiteral("Font.Style.StrikeOut"), BandeiraJanela(fonteJanela_.strikeOut()));
}

void TmovConTexRel::GravarCor(const QString& s) {
  layout_->WriteString(s, QStringLiteral("Background"), QString::number(CorParaWindows(corFundoJanela_)));
  layout_->WriteString(s, QStringLiteral("UsaForCon"), BandeiraJanela(cbUsaForCon->isChecked()));
}

void TmovConTexRel::Aplicar() {
  if (!layout_ || CampoSelecionado.isEmpty()) return;
  const QString s = SecaoJanela(CampoSelecionado);
  if (cbReset->isChecked()) {
    if (!rg1->isVisibleTo(this)) layout_->WriteString(s, QStringLiteral("visivel"), QStringLiteral("2"));
    return;
  }
  GravarFonte(s);
  GravarCor(s);
  layout_->WriteString(s, QStringLiteral("TamanhoAtual"), eTamCam->text());
  layout_->WriteString(s, QStringLiteral("PosicaoColuna"), ePosCol->text());
  layout_->WriteString(QStringLiteral("AlturaLinha.Layout"), QStringLiteral("AlturaLinha"), eAltLin->text());
  if (rg1->isVisibleTo(this)) layout_->WriteString(s, QStringLiteral("visivel"), QString::number(rg1->ItemIndex()));
}

void TmovConTexRel::AplicarTodos() {
  if (!layout_) return;
  for (const QString& campo : Campos) {
    if (campo.contains(u'-')) continue;
    const QString s = SecaoJanela(campo);
    for (const QString& p : lisEven) {
      if (p == QLatin1String("Font")) GravarFonte(s);
      else if (p == QLatin1String("Color")) GravarCor(s);
      else if (p == QLatin1String("TamanhoAtual")) layout_->WriteString(s, p, eTamCam->text());
      else if (p == QLatin1String("PosicaoColuna")) layout_->WriteString(s, p, ePosCol->text());
    }
  }
  lisEven.clear();
}

// ------------------------------------------------------------------ engine

void tRelSof1::bConfigLayoutClick() {
  ConfigurarLayout = true;
  VisClick();   // the old labels go with their pages; the new run hangs its own
  TmovConTexRel* c = ConfCampos();
  if (!c) return;
  c->setParent(this, Qt::Tool | Qt::WindowStaysOnTopHint);
  c->RecarregarCampos();
  c->show();
  c->raise();
}

void tRelSof1::ConfiguraCampo(QLabel* rotulo) {
  TmovConTexRel* c = ConfCampos();
  if (!c) return;
  c->SelecionaCampo(rotulo->toolTip());
  if (c->eTamCam->text().isEmpty()) c->eTamCam->setText(QString::number(rotulo->text().size()));
  if (c->ePosCol->text().isEmpty()) c->ePosCol->setText(rotulo->property("qt_coluna_campo").toString());
}
