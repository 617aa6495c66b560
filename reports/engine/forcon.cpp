#include "reports/engine/forcon.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/componente.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "reports/engine/escolha_fonte_cor.h"
#include "reports/engine/objetos.h"
#include "reports/engine/valor_layout.h"

namespace {

constexpr int kAlturaCondicaoForCon = 64;
constexpr int kAtrasoExclusaoForCon = 50;   // ms: the pressed button is not destroyed in its own click
const int kBrancoForCon = 16777215;

const char* const kOperadoresForCon[] = {"maior que",         "maior ou igual a", "igual a",
                                          "menor ou igual a", "menor que",        "diferente de"};

QString SufixoForCon(int n) { return n > 0 ? QString::number(n) : QString(); }

// "1" for on, as the layout file keeps flags.
bool LigadoForCon(const QString& v) {
  return v == QLatin1String("1") || v.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}
QString BandeiraForCon(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

void PintarExemploForCon(QLabel* exemplo, const QFont& fonte, const QColor& texto, const QColor& fundo) {
  exemplo->setFont(fonte);
  exemplo->setAutoFillBackground(true);
  QPalette p = exemplo->palette();
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Window, fundo);
  exemplo->setPalette(p);
}

// The controls of a condition group (template: n = 0).
struct ControlesForCon {
  QLabel* lb = nullptr;
  QComboBox* cbx = nullptr;
  QLineEdit* eVal = nullptr;
  QPushButton *bFor = nullptr, *bFun = nullptr, *bExc = nullptr;
  QLabel* pExemplo = nullptr;
};

ControlesForCon ControlesDoGrupoForCon(const QGroupBox* g, int n) {
  const QString s = SufixoForCon(n);
  return {g->findChild<QLabel*>(QStringLiteral("lb") + s), g->findChild<QComboBox*>(QStringLiteral("cbx") + s),
          g->findChild<QLineEdit*>(QStringLiteral("eVal") + s), g->findChild<QPushButton*>(QStringLiteral("bFor") + s),
          g->findChild<QPushButton*>(QStringLiteral("bFun") + s), g->findChild<QPushButton*>(QStringLiteral("bExc") + s),
          g->findChild<QLabel*>(QStringLiteral("pExemplo") + s)};
}

QGroupBox* NovoGrupoForCon(QWidget* pai, int n, const QString& legenda) {
  const QString s = SufixoForCon(n);
  auto* g = new QGroupBox(legenda, pai);
  g->setObjectName(QStringLiteral("gb") + s);
  g->setFixedHeight(kAlturaCondicaoForCon);
  auto* d = new QHBoxLayout(g);
  auto filho = [&](QWidget* w, const char* nome) {
    w->setObjectName(QLatin1String(nome) + s);
    SetTag(w, n);
    d->addWidget(w);
  };
  filho(new QLabel(QStringLiteral("Se o valor for"), g), "lb");
  auto* cbx = new QComboBox(g);
  for (const char* o : kOperadoresForCon) cbx->addItem(QString::fromUtf8(o));
  filho(cbx, "cbx");
  filho(new QLineEdit(g), "eVal");
  filho(new QPushButton(QStringLiteral("Fonte..."), g), "bFor");
  filho(new QPushButton(QStringLiteral("Fundo..."), g), "bFun");
  filho(new QPushButton(QStringLiteral("Excluir"), g), "bExc");
  filho(new QLabel(QStringLiteral("Exemplo"), g), "pExemplo");
  SetTag(g, n);
  return g;
}

}  // namespace

TmovForCon::TmovForCon(QWidget* dono) : TForm(dono) {
  SetName(QStringLiteral("movForCon"));
  SetCaption(QStringLiteral("Formatação Condicional"));
  auto* d = new QVBoxLayout(this);
  pDica = new QLabel(QStringLiteral("Clique no botão Adicionar para adicionar uma formatação condicional"), this);
  pDica->setObjectName(QStringLiteral("pDica"));
  d->addWidget(pDica);
  gb = NovoGrupoForCon(this, 0, QStringLiteral("Condição _def (visible=false)"));
  gb->hide();
  auto* area = new QWidget(this);
  condicoes_ = new QVBoxLayout(area);
  condicoes_->setContentsMargins(0, 0, 0, 0);
  d->addWidget(area);
  botoes_ = new QWidget(this);
  auto* b = new QHBoxLayout(botoes_);
  bAdicionar = new QPushButton(QStringLiteral("Adicionar"), botoes_);
  bAdicionar->setObjectName(QStringLiteral("bAdicionar"));
  bOk = new QPushButton(QStringLiteral("OK"), botoes_);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCancelar = new QPushButton(QStringLiteral("Cancelar"), botoes_);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* x : {bAdicionar, bOk, bCancelar}) b->addWidget(x);
  d->addWidget(botoes_);
  d->addStretch();
  connect(bAdicionar, &QPushButton::clicked, this, [this] { Adicionar(); });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  Redimensionar();
}

void TmovForCon::Inicializar(int tamanhoFontePadrao) {
  TamFontePadrao = tamanhoFontePadrao;
  QFont fonte(QStringLiteral("Courier New"));
  if (TamFontePadrao > 0) fonte.setPointSize(TamFontePadrao);
  const ControlesForCon t = ControlesDoGrupoForCon(gb, 0);
  PintarExemploForCon(t.pExemplo, fonte, Qt::black, Qt::white);
  t.cbx->setCurrentIndex(0);
}

void TmovForCon::Redimensionar() {
  pDica->setVisible(ForConCount == 0);
  const int dica = ForConCount == 0 ? pDica->sizeHint().height() : 0;
  resize(std::max(width(), 560), kAlturaCondicaoForCon * ForConCount + botoes_->sizeHint().height() + dica + 24);
}

QGroupBox* TmovForCon::Condicao(int n) const {
  return n > 0 ? findChild<QGroupBox*>(QStringLiteral("gb") + QString::number(n)) : nullptr;
}

int TmovForCon::Adicionar() {
  if (ForConCount >= kMaximoCondicoes) {
    ExibirMensagem(QStringLiteral("Aviso"),
                   QStringLiteral("Só é possível atribuir no máximo ") + QString::number(kMaximoCondicoes) +
                       QStringLiteral(" formatações condicionais."),
                   4, 1);
    return 0;
  }
  const int n = ++ForConNum;
  ++ForConCount;
  QGroupBox* g = NovoGrupoForCon(this, n, QStringLiteral("Condição ") + QString::number(n));
  const ControlesForCon t = ControlesDoGrupoForCon(gb, 0), c = ControlesDoGrupoForCon(g, n);
  c.cbx->setCurrentIndex(t.cbx->currentIndex());
  PintarExemploForCon(c.pExemplo, t.pExemplo->font(), t.pExemplo->palette().color(QPalette::WindowText),
                      t.pExemplo->palette().color(QPalette::Window));
  connect(c.bFor, &QPushButton::clicked, this, [this, n] { EscolherFonteCondicao(n); });
  connect(c.bFun, &QPushButton::clicked, this, [this, n] { EscolherFundoCondicao(n); });
  connect(c.bExc, &QPushButton::clicked, this,
          [this, n] { QTimer::singleShot(kAtrasoExclusaoForCon, this, [this, n] { Remover(n); }); });
  condicoes_->addWidget(g);
  Redimensionar();
  return n;
}

void TmovForCon::Remover(int n) {
  QGroupBox* g = Condicao(n);
  if (!g) return;
  delete g;
  --ForConCount;
  if (ForConCount == 0) ForConNum = 0;
  Redimensionar();
}

void TmovForCon::RemoverTodas() {
  for (int n = 1; n <= ForConNum; ++n) delete Condicao(n);
  ForConNum = ForConCount = 0;
  Redimensionar();
}

void TmovForCon::EscolherFonteCondicao(int n) {
  QGroupBox* g = Condicao(n);
  if (!g) return;
  QLabel* exemplo = ControlesDoGrupoForCon(g, n).pExemplo;
  QFont fonte = exemplo->font();
  QColor cor = exemplo->palette().color(QPalette::WindowText);
  if (EscolherFonte(fonte, this, &cor)) PintarExemploForCon(exemplo, fonte, cor, exemplo->palette().color(QPalette::Window));
}

void TmovForCon::EscolherFundoCondicao(int n) {
  QGroupBox* g = Condicao(n);
  if (!g) return;
  QLabel* exemplo = ControlesDoGrupoForCon(g, n).pExemplo;
  QColor fundo = exemplo->palette().color(QPalette::Window);
  if (EscolherCor(fundo, this))
    PintarExemploForCon(exemplo, exemplo->font(), exemplo->palette().color(QPalette::WindowText), fundo);
}

void TmovForCon::LerForCon(const TIni& layout, const QString& nomeCampo) {
  campo = nomeCampo;
  RemoverTodas();
  const QString secao = campo + QStringLiteral(".Layout");
  for (int i = 1; i <= kMaximoCondicoes; ++i) {
    const QString p = QStringLiteral("ForCon%1.").arg(i);
    auto ler = [&](const char* chave, const QString& padrao = {}) {
      return layout.ReadString(secao, p + QLatin1String(chave), padrao);
    };
    const QString operador = ler("Condicao");
    if (operador.isEmpty()) continue;
    const int n = Adicionar();
    const ControlesForCon c = ControlesDoGrupoForCon(Condicao(n), n);
    c.cbx->setCurrentIndex(std::clamp(InteiroLayout(operador, 0), 0, 5));
    c.eVal->setText(ler("ValCondicao", QStringLiteral("0")));
    QFont fonte(ler("Font.Name", QStringLiteral("Courier New")));
    const int tamanho = InteiroLayout(ler("Font.Size", QString::number(TamFontePadrao)), TamFontePadrao);
    if (tamanho > 0) fonte.setPointSize(tamanho);
    fonte.setBold(LigadoForCon(ler("Font.Style.Bold")));
    fonte.setItalic(LigadoForCon(ler("Font.Style.Italic")));
    fonte.setUnderline(LigadoForCon(ler("Font.Style.Underline")));
    fonte.setStrikeOut(LigadoForCon(ler("Font.Style.StrikeOut")));
    PintarExemploForCon(c.pExemplo, fonte, CorDoWindows(InteiroLayout(ler("Font.Color", QStringLiteral("0")), 0)),
                        CorDoWindows(InteiroLayout(ler("Background", QString::number(kBrancoForCon)), kBrancoForCon)));
  }
}

void TmovForCon::Gravar(TIni& layout) const {
  const QString secao = campo + QStringLiteral(".Layout");
  for (const QString& chave : layout.ReadSection(secao))
    if (chave.startsWith(QLatin1String("ForCon"), Qt::CaseInsensitive)) layout.WriteString(secao, chave, {});
  for (int n = 1; n <= ForConNum; ++n) {
    QGroupBox* g = Condicao(n);
    if (!g) continue;
    const ControlesForCon c = ControlesDoGrupoForCon(g, n);
    if (c.eVal->text().isEmpty()) continue;
    const QString p = QStringLiteral("ForCon%1.").arg(n);
    auto gravar = [&](const char* chave, const QString& v) { layout.WriteString(secao, p + QLatin1String(chave), v); };
    const QFont f = c.pExemplo->font();
    gravar("Condicao", QString::number(c.cbx->currentIndex()));
    gravar("ValCondicao", c.eVal->text());
    gravar("Font.Name", f.family());
    gravar("Font.Size", QString::number(f.pointSize()));
    gravar("Font.Color", QString::number(CorParaWindows(c.pExemplo->palette().color(QPalette::WindowText))));
    gravar("Font.Style.Bold", BandeiraForCon(f.bold()));
    gravar("Font.Style.Italic", BandeiraForCon(f.italic()));
    gravar("Font.Style.Underline", BandeiraForCon(f.underline()));
    gravar("Font.Style.StrikeOut", BandeiraForCon(f.strikeOut()));
    gravar("Background", QString::number(CorParaWindows(c.pExemplo->palette().color(QPalette::Window))));
  }
}
