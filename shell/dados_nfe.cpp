#include "shell/dados_nfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "business/chave_acesso.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/fluxo_ini.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "shell/dados_nfe_campos.h"
#include "shell/dados_nfe_controles.h"

namespace {

const char* const PaginasNFe[] = {"Certificado", "WebService", "Emitente", "Email", "NF-e", "NFS-e", "NFC-e"};

const char* const UFsNFe = "AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO";

QString NomePaginaNFe(const QString& legenda) {
  QString nome = legenda;
  nome.remove(QLatin1Char('-'));
  return QStringLiteral("ts") + nome;
}

QWidget* CriarControleNFe(const CampoNFe& c, QWidget* pai) {
  const QString legenda = QString::fromUtf8(c.legenda);
  const QStringList itens = QString::fromUtf8(c.tipo == TipoCampoNFe::UF ? UFsNFe : c.itens).split(QLatin1Char('|'));
  QWidget* w = nullptr;
  switch (c.tipo) {
    case TipoCampoNFe::Texto:
    case TipoCampoNFe::Senha: {
      auto* e = new QLineEdit(pai);
      if (c.tipo == TipoCampoNFe::Senha) e->setEchoMode(QLineEdit::Password);
      w = e;
      break;
    }
    case TipoCampoNFe::Caixa:
      w = new QCheckBox(legenda, pai);
      break;
    case TipoCampoNFe::Opcoes: {
      auto* g = new TRadioGroup(pai);
      g->setTitle(legenda);
      g->SetItems(itens);
      g->SetColumns(static_cast<int>(itens.size()));
      w = g;
      break;
    }
    case TipoCampoNFe::Lista:
    case TipoCampoNFe::UF: {
      auto* cb = new QComboBox(pai);
      cb->addItems(itens);
      w = cb;
      break;
    }
    case TipoCampoNFe::Memo:
    case TipoCampoNFe::Mensagem:
      w = new QPlainTextEdit(pai);
      break;
  }
  w->setObjectName(QString::fromUtf8(c.nome));
  return w;
}

bool TemRotuloNFe(TipoCampoNFe t) { return t != TipoCampoNFe::Caixa && t != TipoCampoNFe::Opcoes; }

// The form layout of the page (or of its group, created on first use).
QFormLayout* FormularioDaPaginaNFe(QTabWidget& paginas, const QString& caminho) {
  const QString pagina = caminho.section(QLatin1Char('|'), 0, 0);
  const QString grupo = caminho.section(QLatin1Char('|'), 1);
  auto* folha = paginas.findChild<QWidget*>(NomePaginaNFe(pagina));
  auto* formulario = static_cast<QFormLayout*>(folha->layout());
  if (grupo.isEmpty()) return formulario;
  const QString nomeGrupo = QStringLiteral("gb") + grupo;
  auto* caixa = folha->findChild<QGroupBox*>(nomeGrupo);
  if (!caixa) {
    caixa = new QGroupBox(grupo, folha);
    caixa->setObjectName(nomeGrupo);
    caixa->setLayout(new QFormLayout);
    formulario->addRow(caixa);
  }
  return static_cast<QFormLayout*>(caixa->layout());
}

void AdicionarCampoNFe(QTabWidget& paginas, const CampoNFe& c) {
  QFormLayout* formulario = FormularioDaPaginaNFe(paginas, QString::fromUtf8(c.pagina));
  QWidget* controle = CriarControleNFe(c, formulario->parentWidget());
  if (TemRotuloNFe(c.tipo)) {
    auto* rotulo = new QLabel(QString::fromUtf8(c.legenda));
    rotulo->setObjectName(QStringLiteral("qt_rotulo_") + controle->objectName());
    // The caption names the control for the keyboard and for assistive
    // tools, which find a box by the label that reads for it.
    rotulo->setBuddy(controle);
    formulario->addRow(rotulo, controle);
  } else {
    formulario->addRow(controle);
  }
  if (c.marcas & CampoOculto) formulario->setRowVisible(controle, false);
}

QPushButton* BotaoNFe(QWidget* pai, const char* nome, const QString& legenda, int tag = 0) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QString::fromUtf8(nome));
  b->setProperty("Tag", tag);
  return b;
}

QLabel* ImagemNFe(QWidget* pai, const char* nome) {
  auto* i = new QLabel(pai);
  i->setObjectName(QString::fromUtf8(nome));
  i->setFixedSize(100, 100);
  i->setScaledContents(true);
  return i;
}

void AdicionarLogoNFe(QTabWidget& paginas, const char* pagina, const LogoNFe& logo) {
  QFormLayout* f = FormularioDaPaginaNFe(paginas, QString::fromUtf8(pagina));
  QWidget* pai = f->parentWidget();
  f->addRow(BotaoNFe(pai, logo.botao, QString::fromUtf8(logo.legenda), logo.tag), ImagemNFe(pai, logo.imagem));
}

void MontarPaginasNFe(QTabWidget& paginas) {
  for (const char* p : PaginasNFe) {
    auto* folha = new QWidget(&paginas);
    folha->setObjectName(NomePaginaNFe(QString::fromUtf8(p)));
    folha->setLayout(new QFormLayout);
    paginas.addTab(folha, QString::fromUtf8(p));
  }
  auto* certificado = FormularioDaPaginaNFe(paginas, QStringLiteral("Certificado"));
  auto* ajuda = new QLabel(QStringLiteral("Informe o número de série do certificado\nou escolha-o no repositório de "
                                          "certificados do usuário;\num arquivo PFX novo entra no repositório "
                                          "pelo botão \"Importar PFX\".\nO servidor da Receita só é aceito quando "
                                          "a cadeia da sua autoridade\n(ICP-Brasil) está no sistema ou no arquivo ") +
                           ResolverCaminho(QStringLiteral("\\Nfe\\cadeias.pem")) + u'.');
  ajuda->setObjectName(QStringLiteral("lAjudaCertificado"));
  certificado->addRow(ajuda);
  for (const CampoNFe& c : CamposNFe()) AdicionarCampoNFe(paginas, c);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(BotaoNFe(certificado->parentWidget(), "sbtnGetCert", QStringLiteral("Escolher Certificado")));
  botoes->addWidget(BotaoNFe(certificado->parentWidget(), "sbtnCaminhoCert", QStringLiteral("Importar PFX")));
  certificado->addRow(botoes);
  for (const LogoNFe& logo : LogosNFe()) AdicionarLogoNFe(paginas, logo.pagina, logo);
  paginas.findChild<QLineEdit*>(QStringLiteral("eIdeTok"))
      ->setToolTip(QStringLiteral("O Id do Token (CSC) será gerado juntamente com o CSC no site da Receita Estadual "
                                  "com usuário e senha do Sócio da empresa."));
  paginas.findChild<QLineEdit*>(QStringLiteral("eTok"))
      ->setToolTip(QStringLiteral("O CSC é um código que deve ser solicitado no site da Receita Estadual com "
                                  "usuário e senha do Sócio da empresa."));
}

void FecharComResultadoNFe(QWidget& painel, int resultado) {
  if (auto* f = qobject_cast<TForm*>(painel.window())) f->SetModalResult(resultado);
}

void LigarEventosNFe(QWidget& painel) {
  QWidget* p = &painel;
  auto* emitCidade = p->findChild<QLineEdit*>(QStringLiteral("edtEmitCidade"));
  auto* emitUF = p->findChild<QLineEdit*>(QStringLiteral("edtEmitUF"));
  QObject::connect(emitCidade, &QLineEdit::editingFinished, p, [p] { edtEmitUFExit(*p); });
  QObject::connect(emitUF, &QLineEdit::editingFinished, p, [p] { edtEmitUFExit(*p); });
  QObject::connect(p->findChild<QLineEdit*>(QStringLiteral("edtEmitCodCidade")), &QLineEdit::editingFinished, p,
                   [p] { edtEmitCodCidadeExit(*p); });
  auto* layout = p->findChild<TRadioGroup*>(QStringLiteral("rgLayLog"));
  for (int i = 0; i < layout->Items().size(); ++i)
    QObject::connect(layout->Botao(i), &QRadioButton::toggled, p, [p] { rgLayLogClick(*p); });
  QObject::connect(p->findChild<QPushButton*>(QStringLiteral("sbtnGetCert")), &QPushButton::clicked, p,
                   [p] { sbtnGetCertClick(*p); });
  QObject::connect(p->findChild<QPushButton*>(QStringLiteral("sbtnCaminhoCert")), &QPushButton::clicked, p,
                   [p] { sbtnCaminhoCertClick(*p); });
  for (const LogoNFe& logo : LogosNFe()) {
    QObject::connect(p->findChild<QPushButton*>(QString::fromUtf8(logo.botao)), &QPushButton::clicked, p,
                     [p, &logo] { EscolherLogoNFe(*p, logo); });
  }
  QObject::connect(p->findChild<QPushButton*>(QStringLiteral("bConfirmar")), &QPushButton::clicked, p,
                   [p] { FecharComResultadoNFe(*p, 1); });
  QObject::connect(p->findChild<QPushButton*>(QStringLiteral("bCancelar")), &QPushButton::clicked, p,
                   [p] { FecharComResultadoNFe(*p, 2); });
  QObject::connect(p->findChild<QPushButton*>(QStringLiteral("BitBtn1")), &QPushButton::clicked, p,
                   [p] { BitBtn1Click(*p); });
}

// The file: the current company's, or the default one before a company is chosen.
QString ArquivoConfiguracaoNFe() {
  return Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe;
}

void LerCampoNFe(QWidget& painel, const TIni& ini, const CampoNFe& c) {
  if (c.marcas & SoGravado) return DefinirValorCampoNFe(painel, c, QString());
  QString padrao = QString::fromUtf8(c.padrao);
  if (QLatin1String(c.chave) == QLatin1String("CodTri"))
    padrao = ini.ReadString(QStringLiteral("Emitente"), QStringLiteral("CodCidade"));
  const QString secao = QString::fromUtf8(c.secao), chave = QString::fromUtf8(c.chave);
  if (c.tipo == TipoCampoNFe::Mensagem)
    return DefinirValorCampoNFe(
        painel, c, Cp1252::Decodificar(LerFluxoBinario(ini, secao, chave)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  DefinirValorCampoNFe(painel, c, ini.ReadString(secao, chave, padrao));
}

void GravarCampoNFe(QWidget& painel, TIni& ini, const CampoNFe& c) {
  if (c.marcas & GravacaoPropria) return;
  const QString secao = QString::fromUtf8(c.secao), chave = QString::fromUtf8(c.chave);
  QString valor = ValorCampoNFe(painel, c);
  // The message's lines end in CR LF, as the other workstations keep them.
  if (c.tipo == TipoCampoNFe::Mensagem)
    return GravarFluxoBinario(ini, secao, chave,
                              Cp1252::CodificarSubstituindo(valor.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
  if ((c.marcas & PadraoSeVazio) && valor.isEmpty()) valor = QString::fromUtf8(c.padrao);
  ini.WriteString(secao, chave, valor);
}

// Entering NFC-e contingency is stamped with the moment of the confirmation.
void GravarContingenciaNFCe(QWidget& painel, TIni& ini) {
  const bool contingencia = painel.findChild<TRadioGroup*>(QStringLiteral("rgForEmiNfce"))->ItemIndex() == 1;
  const QDateTime agora = Relogio::Agora();
  const QString secao = QStringLiteral("NFC-e");
  ini.WriteString(secao, QStringLiteral("DatEntCon"), contingencia ? agora.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  ini.WriteString(secao, QStringLiteral("HorEntcon"), contingencia ? agora.toString(QStringLiteral("HH:mm")) : QString());
  ini.WriteString(secao, QStringLiteral("MotEntCon"),
                  contingencia ? painel.findChild<QPlainTextEdit*>(QStringLiteral("mMotConNfce"))->toPlainText()
                               : QString());
}

bool ConfirmarMudancaFormaEmissao() {
  return ExibirMensagemBotoes(
             QStringLiteral("Atenção!"),
             QStringLiteral("Esta opção muda a forma de emissão da nota fiscal de Normal para SCAN ou de SCAN para "
                            "Normal. Você precisa saber o que isso significa antes de confirmar a mudança. Confirma "
                            "alterar o modo de emissão da nota?"),
             2, {2, 1}, {QStringLiteral("&Não Confirmar"), QStringLiteral("&Confirmar Alteração")}) == 1;
}

}  // namespace

QWidget* CriarPainelDadosNFe(QWidget* pai) {
  auto* painel = new QWidget(pai);
  painel->setObjectName(QStringLiteral("pDadNFe"));
  painel->hide();
  auto* vertical = new QVBoxLayout(painel);
  auto* paginas = new QTabWidget(painel);
  paginas->setObjectName(QStringLiteral("pcDadNfe"));
  vertical->addWidget(paginas);
  MontarPaginasNFe(*paginas);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(BotaoNFe(painel, "BitBtn1", QStringLiteral("Testa Status")));
  botoes->addStretch();
  botoes->addWidget(BotaoNFe(painel, "bConfirmar", QStringLiteral("&Confirmar")));
  botoes->addWidget(BotaoNFe(painel, "bCancelar", QStringLiteral("Cancelar")));
  vertical->addLayout(botoes);
  painel->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setVisible(ServicoStatusNFeInstalado());
  painel->resize(680, 560);
  LigarEventosNFe(*painel);
  return painel;
}

void LerConfiguracaoNFe(QWidget& painel) {
  CarregarLogosNFe(painel);
  const TIni ini(ArquivoConfiguracaoNFe());
  for (const CampoNFe& c : CamposNFe()) LerCampoNFe(painel, ini, c);
  rgLayLogClick(painel);
}

bool GravarConfiguracaoNFe(QWidget& painel) {
  QDir().mkpath(ResolverCaminho(QStringLiteral("\\NFe")));
  // The file holds passwords (certificate, proxy, e-mail, web access).
  TIni ini(ArquivoConfiguracaoNFe(), ModoArquivo::Restrito);
  const int guardada = ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("FormaEmissao"), 0);
  const int escolhida = painel.findChild<TRadioGroup*>(QStringLiteral("rgFormaEmissao"))->ItemIndex();
  if (guardada != escolhida) {
    if (!ConfirmarMudancaFormaEmissao()) return false;
    MoverSerieScan(guardada, escolhida);
  }
  for (const CampoNFe& c : CamposNFe()) GravarCampoNFe(painel, ini, c);
  ini.WriteString(QStringLiteral("WebService"), QStringLiteral("CodigoMunicipio"),
                  painel.findChild<QLineEdit*>(QStringLiteral("edtEmitCodCidade"))->text());
  GravarContingenciaNFCe(painel, ini);
  ini.Gravar();
  return true;
}

bool AbrirDadosNFe(QWidget& pai, const QString& pagina) {
  std::unique_ptr<QWidget> painel(CriarPainelDadosNFe(&pai));
  LerConfiguracaoNFe(*painel);
  auto* paginas = painel->findChild<QTabWidget*>(QStringLiteral("pcDadNfe"));
  paginas->setCurrentWidget(paginas->findChild<QWidget*>(pagina));
  auto* forma = painel->findChild<TRadioGroup*>(QStringLiteral("rgFormaEmissao"));
  for (const int i : {1, 3, 4}) forma->Botao(i)->setEnabled(false);
  return ExibirPainelModal(painel.get(), QStringLiteral("Configurando dados da NFe"), QStringLiteral("fCliFor")) == 1 &&
         GravarConfiguracaoNFe(*painel);
}

void DadosNFe1Click(QMainWindow& janela) { AbrirDadosNFe(janela, QStringLiteral("tsEmitente")); }
