#include "reports/engine/configurar_impressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <iterator>

#include "foundation/dialogos.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"
#include "ui_configurar_impressao.h"

namespace {
const QString kSecaoConfig = QStringLiteral("Configuracoes");

struct PapelConfig {
  const char* nome;
  int codigo, largura, altura;   // tenths of a millimetre; 0: typed by the user
};
constexpr int kPersonalizado = 256;
const PapelConfig kPapeisConfig[] = {
    {"Carta/Contínuo 8.5 x 11 in", 1, 2159, 2794},
    {"Legal 8.5 x 14 in", 5, 2159, 3556},
    {"A4 210 x 297 mm", 9, 2100, 2970},
    {"Meia Carta/Contínuo 8.5 x 5.5 in", 2, 2159, 1397},
    {"Personalizado", kPersonalizado, 0, 0},
    {"Bobina", 255, 800, 3000},
};

// Name fragments of ink-jet and laser printers (upper case).
const char* const kFragmentosJatoTinta[] = {"HP", "SAMSUNG", "PDF"};

// The options written as soon as they change: the check box, its key, and
// its state when the key is missing.
struct OpcaoImediata {
  const char* controle;
  const char* chave;
  bool padrao;
};
const OpcaoImediata kOpcoesImediatas[] = {
    {"cbArq", "Arquivo", false},
    {"cbSomPriCab", "SomentePrimeiroCabecalho", false},
    {"cbPpla", "PPLA", false},
    {"cbEje", "Ejetar", true},
    {"cbAtiPdf", "AtivarPdf", false},
    {"cbAtiPdf2", "AtivarPdf2", false},
    {"cbFinRelFinPag", "FinalRelatorioNoRodape", true},
    {"cbMeiPag", "MeiaPagina", false},
    {"cbTamPapPad", "TamPapPad", false},
};
const std::pair<const char*, const char*> kTextosImediatos[] = {
    {"eCarIni", "Inicializacao"}, {"eQuaCop", "QuantidadeCopias"}, {"eSai", "Saida"}};

QString UmOuZero(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// A printer name as the list shows it: cut before its first " on".
QString NomeNaLista(const QString& impressora) {
  const int on = impressora.indexOf(QLatin1String(" on"));
  return on < 0 ? impressora : impressora.left(on + 1);
}
}  // namespace

QStringList PapeisConfiguracao() {
  QStringList r;
  for (const PapelConfig& p : kPapeisConfig)
    r << QString::fromUtf8(p.nome).leftJustified(p.codigo == 255 ? 64 : 60) + QLatin1Char(';') +
             CompletarEsquerda(p.codigo, QStringLiteral("000"));
  return r;
}

bool ImpressoraJatoTinta(const QString& impressora) {
  const QString maiusculo = impressora.toUpper();
  for (const char* f : kFragmentosJatoTinta)
    if (maiusculo.contains(QLatin1String(f))) return true;
  return false;
}

bool CompartilhamentoInadequado(const QString& compartilhamento) {
  const QString nome = compartilhamento.mid(compartilhamento.lastIndexOf(QLatin1Char('\\')) + 1);
  if (nome.size() > 10) return true;
  for (QChar c : {u'-', u' ', u'/', u','})
    if (nome.contains(c)) return true;
  return false;
}

ConfiguracaoImpressao::ConfiguracaoImpressao(tRelSof1& relatorio) : QObject(&relatorio), rel_(relatorio) {
  pImp = new QWidget(&relatorio);
  Ui::PainelImpressao ui;
  ui.setupUi(pImp);
  pImp->hide();
  pcImp = ui.pcImp;
  pcPap = ui.pcPap;
  cbMat = ui.cbMat;
  cbJat = ui.cbJat;
  cbLis = ui.cbLis;
  eNomPap = ui.eNomPap;
  eDri = ui.eDri;
  eOnd = ui.eOnd;
  eLar = ui.eLar;
  eAlt = ui.eAlt;
  ePagSiz = ui.ePagSiz;
  cbArq = ui.cbArq;
  cbPai = ui.cbPai;
  cbPpla = ui.cbPpla;
  eNomPap->addItems(PapeisConfiguracao());
  LigarOpcoesImediatas();
  connect(cbLis, &QComboBox::currentIndexChanged, this, [this] {
    if (!carregando_) TrocarImpressora();
  });
  connect(eNomPap, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!carregando_) EscolherPapel(i);
  });
  // The page "Arquivo" and the file option follow each other.
  connect(pcImp, &QTabWidget::currentChanged, this,
          [this, arquivo = ui.tsArquivo](int) { cbArq->setChecked(pcImp->currentWidget() == arquivo); });
  connect(cbArq, &QCheckBox::toggled, this, [this, arquivo = ui.tsArquivo, impressora = ui.tsImpressora](bool b) {
    pcImp->setCurrentWidget(b ? arquivo : impressora);
  });
  connect(ui.bOk, &QPushButton::clicked, this, [this] { BotaoOk(); });
  connect(ui.bCan, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pImp)) FecharComResultado(*f, mrCancel);
  });
  connect(ui.bPro, &QPushButton::clicked, this, [this] {
    QPrinter impressora;
    impressora.setPrinterName(ImpressoraEscolhida());
    QPrintDialog dialogo(&impressora, pImp);
    DialogosAtuais().ExecutarModal(dialogo);   // the answer is not used
  });
}

void ConfiguracaoImpressao::LigarOpcoesImediatas() {
  for (const OpcaoImediata& o : kOpcoesImediatas) {
    auto* caixa = pImp->findChild<QCheckBox*>(QLatin1String(o.controle));
    const QString chave = QLatin1String(o.chave);
    connect(caixa, &QCheckBox::toggled, this, [this, chave](bool b) { Gravar(chave, UmOuZero(b)); });
  }
  for (const auto& [controle, chave] : kTextosImediatos) {
    auto* edit = pImp->findChild<QLineEdit*>(QLatin1String(controle));
    const QString k = QLatin1String(chave);
    connect(edit, &QLineEdit::textChanged, this, [this, k](const QString& t) { Gravar(k, t); });
  }
  // The two radios are one choice: the matrix radio's state is the key.
  connect(cbMat, &QRadioButton::toggled, this, [this](bool b) { Gravar(QStringLiteral("Matricial"), UmOuZero(b)); });
}

QString ConfiguracaoImpressao::Ler(const char* chave, const QString& padrao) const {
  return rel_.Layout().ReadString(kSecaoConfig, QLatin1String(chave), padrao);
}

void ConfiguracaoImpressao::Gravar(const QString& chave, const QString& valor) {
  if (carregando_) return;
  try {   // an option that cannot be written is not worth an error
    rel_.Layout().WriteString(kSecaoConfig, chave, valor);
    rel_.Layout().Gravar();
  } catch (...) {
  }
}

// ------------------------------------------------------------------ opening

int ConfiguracaoImpressao::Executar(QObject* sender) {
  // The e-mail writes its PDF directly: its two calls have nothing to do.
  if (rel_.EnvEma || rel_.JaEnviou) return 1;
  const QStringList impressoras = ImpressorasInstaladas();
  if (impressoras.isEmpty()) {
    ExibirMensagem(QStringLiteral("Impressoras não instaladas"),
                   QStringLiteral("O sistema não encontrou impressoras disponíveis, favor verificar no painel de "
                                  "controle do seu computador e reiniciar o Zelkor"),
                   1, 1);
    return 2;
  }
  Carregar(impressoras);
  const int resultado = ExibirPainelModal(pImp, QStringLiteral("Configurar impressora"),
                                          QStringLiteral("ConfigurarImpressora"));
  return resultado == mrOk ? Confirmar(sender) : 2;
}

void ConfiguracaoImpressao::Carregar(const QStringList& impressoras) {
  carregando_ = true;
  eLar->setText(Ler("Width", QStringLiteral("2159")));
  eAlt->setText(Ler("Height", QStringLiteral("2794")));
  ePagSiz->setText(Ler("PageSize", QStringLiteral("1")));
  const int codigo = ConverterInteiro(ePagSiz->text());
  eNomPap->setCurrentIndex(eNomPap->findText(QLatin1Char(';') + CompletarEsquerda(codigo, QStringLiteral("000")),
                                             Qt::MatchContains));
  HabilitarMedidas(codigo == kPersonalizado);
  const QString guardada = rel_.Layout().ReadString(kSecaoConfig, ChaveImpressoraRel(LerConfiguracaoRel(rel_.Layout())));
  cbMat->setChecked(Ler("Matricial") == QLatin1String("1"));
  cbJat->setChecked(!cbMat->isChecked());
  cbArq->setChecked(Ler("Arquivo") == QLatin1String("1"));
  if (!guardada.isEmpty() && impressoras.contains(guardada)) DefinirImpressoraAtual(guardada);
  ImpressoraAtual().paisagem = Ler("Paisagem") == QLatin1String("1");
  for (const OpcaoImediata& o : kOpcoesImediatas)
    pImp->findChild<QCheckBox*>(QLatin1String(o.controle))->setChecked(Ler(o.chave, UmOuZero(o.padrao)) == QLatin1String("1"));
  for (const auto& [controle, chave] : kTextosImediatos)
    pImp->findChild<QLineEdit*>(QLatin1String(controle))->setText(Ler(chave));
  cbPai->setChecked(ImpressoraAtual().paisagem);
  carregando_ = false;
  // A label printer prints in text mode.
  if (cbPpla->isChecked()) cbMat->setChecked(true);
  cbJat->setChecked(!cbMat->isChecked());
  int largura = ConverterInteiro(eLar->text()), altura = ConverterInteiro(eAlt->text()), resolucao = 0;
  int papel = codigo;
  if (largura > 0) ConfigurarPapelImpressora(largura, altura, resolucao, false, papel);
  CarregarImpressoras(impressoras);
  TrocarImpressora();
}

void ConfiguracaoImpressao::CarregarImpressoras(const QStringList& impressoras) {
  carregando_ = true;
  cbLis->clear();
  for (const QString& i : impressoras) cbLis->addItem(NomeNaLista(i), i);
  const QString atual = ImpressoraAtual().nome.isEmpty() ? ImpressoraPadrao() : ImpressoraAtual().nome;
  cbLis->setCurrentIndex(cbLis->findData(atual));
  carregando_ = false;
}

QString ConfiguracaoImpressao::ImpressoraEscolhida() const { return cbLis->currentData().toString(); }

void ConfiguracaoImpressao::TrocarImpressora() {
  const QString impressora = ImpressoraEscolhida();
  if (impressora.isEmpty()) return;
  eOnd->setText(RetornaCaminhoImpressora(impressora, cbMat->isChecked()));
  eDri->setText(LerDriverImpressora(impressora));
  if (ImpressoraJatoTinta(impressora)) cbJat->setChecked(true);
  if (cbMat->isChecked()) AvisarCompartilhamento(impressora);
}

void ConfiguracaoImpressao::AvisarCompartilhamento(const QString& impressora) {
  if (!CompartilhamentoInadequado(LerCompartilhamentoImpressora(impressora))) return;
  ExibirMensagem(QStringLiteral("Renomear Nome da Impressora"),
                 QStringLiteral(" O nome ou compartilhamento da impressora não pode conter espaços, hifen, barras. "
                                "Utilize somente letras e deixe o nome e nome de compartilhamento iguais"),
                 4, 1);
}

// ------------------------------------------------------------------ paper

void ConfiguracaoImpressao::EscolherPapel(int indice) {
  if (indice < 0 || indice >= int(std::size(kPapeisConfig))) return;
  const PapelConfig& p = kPapeisConfig[indice];
  ePagSiz->setText(QString::number(p.codigo));
  const bool personalizado = p.codigo == kPersonalizado;
  HabilitarMedidas(personalizado);
  if (personalizado) {
    eLar->clear();
    eAlt->clear();
    eLar->setFocus();
    return;
  }
  eLar->setText(QString::number(p.largura));
  eAlt->setText(QString::number(p.altura));
}

void ConfiguracaoImpressao::HabilitarMedidas(bool habilitar) {
  eLar->setEnabled(habilitar);
  eAlt->setEnabled(habilitar);
}

// ------------------------------------------------------------------ OK

void ConfiguracaoImpressao::BotaoOk() {
  VerificarConfiguracao(eOnd->text(), cbMat->isChecked(), cbArq->isChecked());
  if (ImpressoraEscolhida().isEmpty())
    ExibirMensagem(QStringLiteral("Impressora não informada"),
                   QStringLiteral("Você não selecionou nenhuma impressora, não será possível imprimir, favor "
                                  "escolher qual impressora você vai usar"),
                   1, 1);
  if (TForm* f = FormularioDe(pImp)) FecharComResultado(*f, mrOk);
}

int ConfiguracaoImpressao::Confirmar(QObject* sender) {
  const QString impressora = ImpressoraEscolhida();
  if (impressora.isEmpty()) return 2;
  DefinirImpressoraAtual(impressora);
  ImpressoraAtual().paisagem = cbPai->isChecked();
  try {
    VerificarStatusImpressora(impressora);
  } catch (...) {   // an unreadable queue is told when the report loads
  }
  TIni& ini = rel_.Layout();
  ini.WriteString(kSecaoConfig, QStringLiteral("Width"), eLar->text());
  ini.WriteString(kSecaoConfig, QStringLiteral("Height"), eAlt->text());
  ini.WriteString(kSecaoConfig, QStringLiteral("PageSize"), ePagSiz->text());
  ini.WriteString(kSecaoConfig, ChaveImpressoraRel(LerConfiguracaoRel(ini)), impressora);
  ini.WriteString(kSecaoConfig, QStringLiteral("Paisagem"), UmOuZero(cbPai->isChecked()));
  ini.Gravar();
  // Sizes that are not whole numbers stay as typed; the printer keeps its paper.
  bool okLargura = false, okAltura = false, okCodigo = false;
  int largura = eLar->text().toInt(&okLargura), altura = eAlt->text().toInt(&okAltura);
  int codigo = ePagSiz->text().toInt(&okCodigo), resolucao = 0;
  if (!okLargura || !okAltura || !okCodigo) return 1;
  ConfigurarPapelImpressora(largura, altura, resolucao, false, codigo);
  if (sender) rel_.VisClick();
  return 1;
}

// ------------------------------------------------------------------ engine

int tRelSof1::TelaConfigurarImpressao(QObject* sender) {
  if (!configuracaoImpressao_) configuracaoImpressao_ = std::make_unique<ConfiguracaoImpressao>(*this);
  return configuracaoImpressao_->Executar(sender);
}
