#include "inventory/labels/designer_etiquetas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "inventory/labels/campos_etiqueta.h"
#include "inventory/labels/desenho_etiquetas.h"
#include "inventory/labels/plano_etiquetas.h"
#include "inventory/labels/streams/layout_etiqueta.h"

namespace {
constexpr int kCopiasMostradas = 15;
constexpr int kLarguraEditor = 48;
const QString kPrefixoPrevia = QStringLiteral("vis");


// A field's text in the preview: transparent, turned r quarter turns.
class RotuloPrevia : public QWidget {
public:
  RotuloPrevia(const QString& texto, const QFont& fonte, int rotacao, QWidget* pai)
      : QWidget(pai), texto_(texto), rotacao_(((rotacao % 4) + 4) % 4) {
    setFont(fonte);
    setAttribute(Qt::WA_TranslucentBackground);
    const QSize s = QFontMetrics(fonte).size(Qt::TextSingleLine, texto_) + QSize(2, 0);
    resize(rotacao_ % 2 ? s.transposed() : s);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    const QSize s = rotacao_ % 2 ? size().transposed() : size();
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(-90.0 * rotacao_);
    p.drawText(QRectF(-s.width() / 2.0, -s.height() / 2.0, s.width(), s.height()), Qt::AlignLeft | Qt::AlignVCenter,
               texto_);
  }

private:
  QString texto_;
  int rotacao_;
};

// A barcode's place in the preview: a picture of bars.
class BarrasPrevia : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (int x = 2, i = 0; x < width() - 2; x += (i % 3) + 1, ++i)
      if (i % 2 == 0) p.fillRect(QRect(x, 2, (i % 3) + 1, height() - 4), Qt::black);
  }
};

QLineEdit* EditorNumero(const QString& nome, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setMaximumWidth(kLarguraEditor + 8);
  return e;
}

QCheckBox* Caixa(const QString& nome, const QString& dica, QWidget* pai) {
  auto* c = new QCheckBox(pai);
  c->setObjectName(nome);
  c->setToolTip(dica);
  return c;
}
}  // namespace

DesignerEtiquetas::DesignerEtiquetas(QWidget* form, QWidget* raiz, QWidget* malaDireta)
    : QObject(form), form_(form), raiz_(raiz), malaDireta_(malaDireta) {}

void DesignerEtiquetas::DefinirTipo(int tipo) {
  tipo_ = tipo;
  auto* novo = form_->findChild<QComboBox*>(QStringLiteral("cbNovCam"));
  novo->clear();
  for (const CampoLayoutEtiqueta& c : CamposLayoutEtiqueta(tipo)) novo->addItem(c.legenda, c.chave);
  novo->setCurrentIndex(-1);
  LargurasColunasCampo();
}

QList<QWidget*> DesignerEtiquetas::Editores(QWidget* raiz) const {
  QList<QWidget*> editores;
  for (QWidget* w : raiz->findChildren<QWidget*>()) {
    const QString nome = w->objectName();
    if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || nome == QLatin1String("cbNovCam")) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
        qobject_cast<QComboBox*>(w))
      editores << w;
  }
  return editores;
}

void DesignerEtiquetas::CarregarEditores(const QString& arquivo, const QString& secao, QWidget* raiz) const {
  const TIni ini(arquivo);
  for (QWidget* w : Editores(raiz)) {
    const QString nome = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(ini.ReadString(secao, nome));
    else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      r->setAutoExclusive(false);
      r->setChecked(ini.ReadBool(secao, nome));
      r->setAutoExclusive(true);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(ini.ReadBool(secao, nome));
    else if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentIndex(std::max(0, ConverterInteiro(ini.ReadString(secao, nome))));
  }
}

void DesignerEtiquetas::LimparCarregado() {
  auto* campos = form_->findChild<QWidget*>(QStringLiteral("pCampos"));
  for (QWidget* w : campos->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->objectName().startsWith(QLatin1String("qt_row_"))) delete w;
  auto* abas = form_->findChild<QTabWidget*>(QStringLiteral("pcBar"));
  while (abas->count() > 1) delete abas->widget(abas->count() - 1);
  auto* previa = form_->findChild<QWidget*>(QStringLiteral("pPre"));
  qDeleteAll(previa->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  barras_ = 1;
}

void DesignerEtiquetas::Carregar(const QString& arquivo, const QString& secao) {
  LimparCarregado();
  CarregarEditores(arquivo, secao, raiz_);
  if (malaDireta_) CarregarEditores(arquivo, secao, malaDireta_);
  const LayoutEtiqueta layout = LayoutEtiqueta::Ler(arquivo, secao);
  const QList<CampoLayoutEtiqueta>& campos = CamposLayoutEtiqueta(tipo_);
  for (const CampoLayoutEtiqueta& c : campos)
    if (layout.Booleano(u'v' + c.chave)) CriarLinhaCampo(c.chave, c.legenda);
  const int quantas = std::max(1, layout.Inteiro(QStringLiteral("NumCodigoBarra"), 1));
  if (quantas > 1) {
    TIni ini(arquivo);
    for (int n = 1; n < quantas; ++n) ini.WriteString(secao, QStringLiteral("vCodigoBarra_%1").arg(n), QStringLiteral("1"));
    ini.Gravar();
  }
  for (int n = 1; n < quantas; ++n) CriarBarraExtra(n, layout);
  for (const CampoLayoutEtiqueta& c : campos)
    for (int copia = 1; copia <= kCopiasMostradas; ++copia)
      if (layout.Booleano(u'v' + NomeCopiaCampo(c.chave, copia))) CriarLinhaCampo(NomeCopiaCampo(c.chave, copia), c.legenda);
  CarregarEditores(arquivo, secao, form_->findChild<QWidget*>(QStringLiteral("pCampos")));
  for (QWidget* linha : form_->findChild<QWidget*>(QStringLiteral("pCampos"))->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (auto* v = linha->findChild<QCheckBox*>(u'v' + linha->objectName().mid(7))) v->setChecked(true);
}

void DesignerEtiquetas::Salvar(const QString& arquivo, const QString& secao) const {
  TIni ini(arquivo);
  ini.WriteInteger(secao, QStringLiteral("NumCodigoBarra"), barras_);
  QList<QWidget*> editores = Editores(raiz_);
  if (malaDireta_) editores += Editores(malaDireta_);
  for (QWidget* w : editores) {
    const QString nome = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) ini.WriteString(secao, nome, e->text());
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) ini.WriteBool(secao, nome, b->isChecked());
    else if (auto* c = qobject_cast<QComboBox*>(w)) ini.WriteInteger(secao, nome, c->currentIndex());
  }
  ini.Gravar();
}

QWidget* DesignerEtiquetas::LinhaCampo(const QString& nome) const {
  return form_->findChild<QWidget*>(QStringLiteral("qt_row_") + nome);
}

namespace {
// The columns of a field row: its caption, then the editors by key prefix
// (check boxes "v", "i" and "d"), under the header's titles.
struct ColunaCampo {
  const char* prefixo;
  const char* titulo;
  bool caixa;
};
constexpr ColunaCampo kColunasCampo[] = {{"t", "Tamanho", false}, {"c", "Coluna", false}, {"l", "Linha", false},
                                         {"r", "Rotação", false}, {"v", "Visível", true}, {"nl", "NºLinhas", false},
                                         {"tl", "", false},        {"il", "", false},     {"i", "", true},
                                         {"d", "", true}};
constexpr int kLarguraLegenda = 120;
// The preview's pixels per millimetre of a Windows layout.
constexpr double kPixelsMmPreviaWindows = 4.2;

QGridLayout* GradeLinhaCampo(QWidget* linha, const QList<int>& larguras) {
  auto* g = new QGridLayout(linha);
  g->setContentsMargins(0, 0, 0, 0);
  g->setColumnMinimumWidth(0, kLarguraLegenda);
  for (int i = 0; i < larguras.size(); ++i) g->setColumnMinimumWidth(i + 1, larguras[i]);
  g->setColumnStretch(int(larguras.size()) + 1, 1);
  return g;
}
}  // namespace

QList<int> DesignerEtiquetas::LargurasColunasCampo() {
  auto* campos = form_->findChild<QWidget*>(QStringLiteral("pCampos"));
  auto* cabecalho = form_->findChild<QWidget*>(QStringLiteral("qt_cabCampos"));
  QList<int> larguras;
  for (const ColunaCampo& c : kColunasCampo)
    larguras << std::max(kLarguraEditor, QFontMetrics(campos->font()).horizontalAdvance(QString::fromUtf8(c.titulo)) + 6);
  if (!cabecalho) {
    cabecalho = new QWidget;
    cabecalho->setObjectName(QStringLiteral("qt_cabCampos"));
    QGridLayout* g = GradeLinhaCampo(cabecalho, larguras);
    // Over the rows, which sit inside the scroll box's frame and margins.
    auto* caixa = form_->findChild<QScrollArea*>(QStringLiteral("sbCampos"));
    g->setContentsMargins(campos->layout()->contentsMargins().left() + caixa->frameWidth(), 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Campo"), cabecalho), 0, 0);
    int coluna = 1;
    for (const ColunaCampo& c : kColunasCampo) g->addWidget(new QLabel(QString::fromUtf8(c.titulo), cabecalho), 0, coluna++);
    auto* aba = form_->findChild<QWidget*>(QStringLiteral("tsLay"));
    static_cast<QVBoxLayout*>(aba->layout())->insertWidget(0, cabecalho);
  }
  return larguras;
}

QWidget* DesignerEtiquetas::CriarLinhaCampo(const QString& nome, const QString& legenda) {
  auto* campos = form_->findChild<QWidget*>(QStringLiteral("pCampos"));
  auto* linha = new QWidget(campos);
  linha->setObjectName(QStringLiteral("qt_row_") + nome);
  QGridLayout* g = GradeLinhaCampo(linha, LargurasColunasCampo());
  auto* rotulo = new QLabel(legenda, linha);
  rotulo->setObjectName(QStringLiteral("qt_leg_") + nome);
  g->addWidget(rotulo, 0, 0);
  int coluna = 1;
  for (const ColunaCampo& c : kColunasCampo) {
    const QString chave = QString::fromLatin1(c.prefixo) + nome;
    QWidget* editor = nullptr;
    if (c.caixa)
      editor = Caixa(chave, c.prefixo == QLatin1String("i")   ? QStringLiteral("Inverter")
                            : c.prefixo == QLatin1String("d") ? QStringLiteral("Tirar casas decimais")
                                                              : QString(),
                     linha);
    else
      editor = EditorNumero(chave, linha);
    g->addWidget(editor, 0, coluna++);
  }
  const bool texto = nome.startsWith(QLatin1String("Tex"));
  if (texto) {
    auto* fixo = new QLineEdit(linha);
    fixo->setObjectName(u'e' + nome);
    g->addWidget(fixo, 1, 1, 1, coluna - 1);
  }
  linha->setFixedHeight(texto ? 49 : 28);
  auto* coluna_ = static_cast<QVBoxLayout*>(campos->layout());
  coluna_->insertWidget(coluna_->count() - 1, linha);
  return linha;
}

void DesignerEtiquetas::Adicionar(const QString& arquivo, const QString& secao) {
  auto* novo = form_->findChild<QComboBox*>(QStringLiteral("cbNovCam"));
  if (novo->currentIndex() < 0) return;
  const QString chave = novo->currentData().toString();
  QString nome = chave;
  for (int copia = 1; LinhaCampo(nome); ++copia) nome = NomeCopiaCampo(chave, copia);
  QWidget* linha = CriarLinhaCampo(nome, novo->currentText());
  const TIni ini(arquivo);
  for (QWidget* w : Editores(linha)) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(ini.ReadString(secao, w->objectName()));
    else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(ini.ReadBool(secao, w->objectName()));
  }
  linha->findChild<QCheckBox*>(u'v' + nome)->setChecked(true);
}

void DesignerEtiquetas::CriarBarraExtra(int n, const LayoutEtiqueta& layout) {
  auto* abas = form_->findChild<QTabWidget*>(QStringLiteral("pcBar"));
  const QString s = QStringLiteral("_%1").arg(n);
  auto* aba = new QWidget;
  aba->setObjectName(QStringLiteral("tsCodigoBarra") + s);
  auto* grupo = new QGroupBox(QStringLiteral("Dimensões do Código de Barra"), aba);
  (new QVBoxLayout(aba))->addWidget(grupo);
  auto* g = new QGridLayout(grupo);
  auto* simbologia = new QComboBox(grupo);
  simbologia->setObjectName(QStringLiteral("cbEan13") + s);
  auto* primeira = form_->findChild<QComboBox*>(QStringLiteral("cbEan13"));
  for (int i = 0; i < primeira->count(); ++i) simbologia->addItem(primeira->itemText(i));
  simbologia->setCurrentIndex(primeira->currentIndex());
  const auto rotulado = [&](const QString& legenda, QWidget* editor, int linha, int coluna) {
    auto* r = new QLabel(legenda, grupo);
    r->setBuddy(editor);
    g->addWidget(r, linha, coluna);
    g->addWidget(editor, linha, coluna + 1);
  };
  const auto copia = [&](const QString& nome) {
    QLineEdit* e = EditorNumero(nome + s, grupo);
    if (auto* origem = form_->findChild<QLineEdit*>(nome)) e->setText(origem->text());
    return e;
  };
  rotulado(QStringLiteral("Barras:"), simbologia, 0, 0);
  rotulado(QStringLiteral("Largura das Barras:"), copia(QStringLiteral("gLarBar")), 0, 2);
  rotulado(QStringLiteral("Altura das Barras:"), copia(QStringLiteral("gAltBar")), 1, 0);
  auto* numeros = Caixa(QStringLiteral("cbVisNum") + s, QString(), grupo);
  numeros->setText(QStringLiteral("Visualizar Número"));
  numeros->setChecked(form_->findChild<QCheckBox*>(QStringLiteral("cbVisNum"))->isChecked());
  g->addWidget(numeros, 1, 2);
  auto* visivel = Caixa(QStringLiteral("vCodigoBarra") + s, QString(), grupo);
  visivel->setText(QStringLiteral("Visivel"));
  visivel->setChecked(true);
  g->addWidget(visivel, 1, 3);
  rotulado(QStringLiteral("Campo"), copia(QStringLiteral("fCodigoBarra")), 2, 0);
  rotulado(QStringLiteral("Rotação"), copia(QStringLiteral("rCodigoBarra")), 2, 2);
  QLineEdit* coluna = EditorNumero(QStringLiteral("cCodigoBarra") + s, grupo);
  coluna->setText(layout.Texto(coluna->objectName()));
  rotulado(QStringLiteral("Coluna"), coluna, 3, 0);
  QLineEdit* linha = EditorNumero(QStringLiteral("lCodigoBarra") + s, grupo);
  linha->setText(layout.Texto(linha->objectName()));
  rotulado(QStringLiteral("Linha"), linha, 3, 2);
  abas->addTab(aba, QStringLiteral("Codbarra%1").arg(n + 1));
  barras_ = std::max(barras_, n + 1);
}

QString DesignerEtiquetas::ValorEditor(const QString& nome) const {
  if (auto* e = form_->findChild<QLineEdit*>(nome)) return e->text();
  if (auto* c = form_->findChild<QCheckBox*>(nome)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return {};
}

QString DesignerEtiquetas::Saida() const {
  const std::pair<const char*, const char*> saidas[] = {
      {"cbPadPPLA", "PPLA"}, {"cbPadPPLA2", "PPLA novo"}, {"cbPadPPLB", "PPLB"}, {"cbPadEPL2", "EPL2"}};
  for (auto [nome, saida] : saidas)
    if (form_->findChild<QRadioButton*>(QLatin1String(nome))->isChecked()) return QLatin1String(saida);
  return QStringLiteral("Windows");
}

void DesignerEtiquetas::DesenharPrevia(const QStringList* campos, const ConsultaProdutoEtiqueta& consulta) {
  auto* previa = form_->findChild<QWidget*>(QStringLiteral("pPre"));
  qDeleteAll(previa->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  const QString saida = Saida();
  const bool decimos = saida == QLatin1String("EPL2") || saida == QLatin1String("PPLA");
  escalaX_ = saida == QLatin1String("EPL2") ? 0.5 : saida == QLatin1String("PPLA") ? 1.0 : kPixelsMmPreviaWindows;
  escalaY_ = saida == QLatin1String("EPL2") ? 0.5 : saida == QLatin1String("PPLA") ? 1.0 : 3.6;
  const int fator = decimos ? 5 : 1;
  espelhado_ = saida == QLatin1String("PPLA") && ValorEditor(QStringLiteral("gRot")).trimmed() == QLatin1String("3");
  QHash<QString, QString> chaves;
  for (QWidget* w : Editores(raiz_)) chaves.insert(w->objectName(), ValorEditor(w->objectName()));
  const LayoutEtiqueta layout(chaves);
  const double divisor = decimos ? 1.0 : 10.0;
  previa->resize(std::max(10, int(layout.VezesDez(QStringLiteral("gDisHor")) / divisor * escalaX_)),
                 std::max(10, int(layout.VezesDez(QStringLiteral("gDisVer")) / divisor * escalaY_)));
  if (!campos) return;
  const int W = previa->width(), H = previa->height();
  const auto x = [&](int coluna) { const int px = int(coluna * escalaX_); return espelhado_ ? W - px : px; };
  // The placeholder is as wide as the barcode control (the line's barcode
  // as Windows printing draws it, at the preview's Windows scale) + 20.
  const QString textoBarras = TextoBarrasEtiqueta(tipo_, SimbologiaDoLayout(layout.Inteiro(QStringLiteral("cbEan13"))),
                                                  layout.Texto(QStringLiteral("fCodigoBarra")), *campos);
  const int larguraBarras =
      int(std::lround(LarguraBarrasEtiquetaMm(textoBarras, EstiloBarrasDoLayout(layout)) * kPixelsMmPreviaWindows)) + 20;
  for (int i = 0; i < barras_; ++i) {
    if (!layout.Booleano(NomeCopiaCampo(QStringLiteral("vCodigoBarra"), i))) continue;
    auto* barras = new BarrasPrevia(previa);
    barras->setObjectName(kPrefixoPrevia + NomeCopiaCampo(QStringLiteral("CodigoBarra"), i));
    barras->setProperty("barra", i);
    barras->resize(larguraBarras, int(layout.Inteiro(NomeCopiaCampo(QStringLiteral("gAltBar"), i)) * escalaY_) + 12);
    barras->move(x(layout.Inteiro(NomeCopiaCampo(QStringLiteral("cCodigoBarra"), i))),
                 int(layout.Inteiro(NomeCopiaCampo(QStringLiteral("lCodigoBarra"), i)) * escalaY_));
    barras->installEventFilter(this);
    barras->show();
  }
  for (const CampoLayoutEtiqueta& c : CamposLayoutEtiqueta(tipo_))
    for (int copia = 0; copia <= kCopiasMostradas; ++copia) {
      const QString nome = NomeCopiaCampo(c.chave, copia);
      if (!LinhaCampo(nome) || !layout.Booleano(u'v' + nome)) continue;
      OpcoesCampoEtiqueta o;
      o.fixo = layout.Texto(u'e' + nome);
      o.inteiro = layout.Booleano(u'd' + nome);
      o.inverter = layout.Booleano(u'i' + nome);
      o.tamanhoLinha = layout.Inteiro(QStringLiteral("tl") + nome, 10000);
      o.linhas = 1;
      const QStringList linhas = LinhasCampoEtiqueta(ValorCampoEtiqueta(tipo_, c.chave, *campos, consulta), o);
      QFont fonte(QStringLiteral("Courier New"));
      fonte.setStyleHint(QFont::Monospace);
      fonte.setPointSize(std::max(1, layout.Inteiro(u't' + nome) * fator));
      const int rotacao = layout.Inteiro(u'r' + nome);
      auto* rotulo = new RotuloPrevia(linhas.value(0), fonte, rotacao, previa);
      rotulo->setObjectName(kPrefixoPrevia + nome);
      rotulo->setProperty("barra", 0);
      int px = x(layout.Inteiro(u'c' + nome)), py = int(layout.Inteiro(u'l' + nome) * escalaY_);
      if (((rotacao % 4) + 4) % 4 == 1) {
        px = W - px;
        py = H - py - rotulo->height();
      }
      rotulo->move(px, py);
      rotulo->installEventFilter(this);
      rotulo->show();
    }
}

bool DesignerEtiquetas::eventFilter(QObject* objeto, QEvent* evento) {
  auto* item = qobject_cast<QWidget*>(objeto);
  if (!item || !item->objectName().startsWith(kPrefixoPrevia)) return false;
  auto* mouse = static_cast<QMouseEvent*>(evento);
  if (evento->type() == QEvent::MouseButtonPress) {
    pressionado_ = mouse->position().toPoint();
    auto* abas = form_->findChild<QTabWidget*>(QStringLiteral("pcBar"));
    abas->setCurrentIndex(item->property("barra").toInt());
    return true;
  }
  if (evento->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
    PosicionarArrasto(item, item->mapToParent(mouse->position().toPoint()) - pressionado_);
    return true;
  }
  return evento->type() == QEvent::MouseButtonRelease;
}

void DesignerEtiquetas::PosicionarArrasto(QWidget* item, QPoint destino) {
  const QWidget* previa = item->parentWidget();
  const int x = std::clamp(destino.x(), 0, std::max(0, previa->width() - 10));
  const int y = std::clamp(destino.y(), 0, std::max(0, previa->height() - item->height()));
  item->move(x, y);
  const QString nome = item->objectName().mid(3);
  const int coluna = int(std::lround((espelhado_ ? previa->width() - x : x) / escalaX_));
  if (auto* c = form_->findChild<QLineEdit*>(u'c' + nome)) c->setText(QString::number(coluna));
  if (auto* l = form_->findChild<QLineEdit*>(u'l' + nome)) l->setText(QString::number(std::lround(y / escalaY_)));
}
