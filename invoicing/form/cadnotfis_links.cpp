// The links of the note's header to the public consultation sites, and the
// presence indicator the NF-e carries.  Before a note's consultation the
// access key is copied to the clipboard, so the user can paste it there.
#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/enderecos_nfe.h"

namespace {
QLabel* LinkConsultaNota(QWidget* pai, QBoxLayout* coluna, const char* nome, const char* texto) {
  auto* l = new QLabel(pai);
  l->setObjectName(QLatin1String(nome));
  l->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromUtf8(texto)));
  coluna->addWidget(l);
  return l;
}
}  // namespace

void FormNotaFiscal::CriarLinksConsulta() {
  auto* links = new QFrame(pOutInf);
  links->setObjectName(QStringLiteral("pLinNfe"));
  auto* coluna = new QVBoxLayout(links);
  Label1 = LinkConsultaNota(links, coluna, "Label1", "SINTEGRA - Consulta Cliente");
  Label1->setToolTip(EnderecoSiteNFe(SiteNFe::Sintegra));
  Label16 = LinkConsultaNota(links, coluna, "Label16", "SEFA - Consulta NFe");
  Label17 = LinkConsultaNota(links, coluna, "Label17", "WEBSERVICE - Disponibilidade NFe");
  pOutInf->layout()->addWidget(links);
  connect(Label1, &QLabel::linkActivated, this, [this] { Label1Click(); });
  connect(Label16, &QLabel::linkActivated, this, [this] { Label16Click(); });
  connect(Label17, &QLabel::linkActivated, this, [this] { Label17Click(); });
  pIndPres = new QFrame(this);
  pIndPres->setObjectName(QStringLiteral("pIndPres"));
  pIndPres->setVisible(false);
  auto* linha = new QHBoxLayout(pIndPres);
  linha->addWidget(new QLabel(QStringLiteral("Ind. de Presença:"), pIndPres));
  cbIndPre = new QComboBox(pIndPres);
  cbIndPre->setObjectName(QStringLiteral("cbIndPre"));
  cbIndPre->addItems({QStringLiteral("0 - Não se Aplica"), QStringLiteral("1 - Operação presencial"),
                       QStringLiteral("2 - Operação não presencial, pela Internet"),
                       QStringLiteral("3 - Operação não presencial, Teleatendimento"),
                       QStringLiteral("4 - NFC-e em operação com entrega em domicílio"),
                       QStringLiteral("5 - Operação presencial, fora do estabelecimento"),
                       QStringLiteral("9 - Operação não presencial, outros")});
  linha->addWidget(cbIndPre);
  IndicadordePresena1 = Exibir1->addAction(QStringLiteral("Indicador de presença"));
  IndicadordePresena1->setObjectName(QStringLiteral("IndicadordePresena1"));
  AoClicar(IndicadordePresena1, [this] { IndicadordePresena1Click(); });
}

void FormNotaFiscal::Label1Click() { QDesktopServices::openUrl(QUrl(Label1->toolTip())); }

void FormNotaFiscal::Label17Click() { QDesktopServices::openUrl(QUrl(EnderecoSiteNFe(SiteNFe::Disponibilidade))); }

void FormNotaFiscal::Label16Click() {
  const QString uf = LerValorIni(arquivoNFe_, QStringLiteral("WebService"), QStringLiteral("UF"), QStringLiteral("PR"))
                         .trimmed()
                         .toUpper();
  QString alvo;
  if (gModNotFis != QLatin1String("65")) {
    alvo = EnderecoSiteNFe(SiteNFe::ConsultaNacional);
    if (EstadoTemConsultaPropria(uf) &&
        ExibirMensagemBotoes(QStringLiteral("Consultar NF-e"), QStringLiteral("Escolha o ambiente de pesquisa."), 2,
                             {1, 2}, {QStringLiteral("Site do Estado ") + uf, QStringLiteral("Site Nacional")}) == 1)
      alvo = EnderecoSiteNFe(SiteNFe::ConsultaEstado, uf);
  } else if (uf == QLatin1String("PR")) {
    alvo = EnderecoSiteNFe(SiteNFe::ConsultaNFCePR);
  } else {
    ExibirMensagem(QStringLiteral("Não pode abrir o site!"),
                   QStringLiteral("Foi identificado que você está utilizando a Nota Fiscal de Consumidor Eletrônica "
                                  "(NFC-e) e sua empresa está situada fora do estado do Paraná. Esta consulta está "
                                  "disponível apenas para o estado do Paraná. Entre em contato com o suporte da "
                                  "Zel.Kor Sistemas para solicitar a inclusão da cnosulta para seu Estado."),
                   1, 1);
    return;
  }
  eChaAceNfe->selectAll();
  QGuiApplication::clipboard()->setText(eChaAceNfe->text());
  QDesktopServices::openUrl(QUrl(alvo));
}

// Nothing is stored: the NF-e reads the chosen indicator when it is made.
void FormNotaFiscal::IndicadordePresena1Click() {
  ExibirPainelModal(pIndPres, QStringLiteral("Indicador de Presença"), QStringLiteral("fCliFor"));
}

QString FormNotaFiscal::IndicadorPresenca() const { return cbIndPre->currentText().left(1); }
