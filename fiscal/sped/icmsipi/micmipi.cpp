#include "fiscal/sped/icmsipi/micmipi.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/envio_contador_efd.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/radiogroup.h"
#include "ui_micmipi.h"

namespace {
const char kNaoSalvo[] = "O arquivo da Escrituração Fiscal Digital ICMS/IPI não foi salvo.";

// The current company's data as its NF-e settings file holds them; a
// missing key reads as an empty text.
EmpresaEfdIcmIpi LerEmpresaEfd() {
  const TIni ini(Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe);
  auto ler = [&](const char* chave) { return ini.ReadString(QStringLiteral("emitente"), QLatin1String(chave)); };
  return {ler("razaosocial"), ler("cnpj"),   ler("uf"),         ler("ie"),     ler("codcidade"), ler("fantasia"),
          ler("cep"),         ler("logradouro"), ler("numero"), ler("bairro"), ler("fone")};
}
}  // namespace

TMovIcmIpi::TMovIcmIpi(QWidget* dono) : TForm(dono), estado_(std::make_unique<EstadoEfdIcmIpi>()) {
  KeyPreview = true;
  Ui::TMovIcmIpi ui;
  ui.setupUi(this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  pSpeIcmIpi = ui.pSpeIcmIpi, tabGer = ui.tabGer, tabCon = ui.tabCon, eDat = ui.eDat;
  rgPer = ui.rgPer, rgAti = ui.rgAti, rgFin = ui.rgFin, eSuf = ui.eSuf, eCodRec = ui.eCodRec, eInsMun = ui.eInsMun;
  eNom = ui.eNom, eCpf = ui.eCpf, eCrc = ui.eCrc, eEmaCon = ui.eEmaCon, eTelEsc = ui.eTelEsc, eFaxEsc = ui.eFaxEsc;
  eCodIbgCidEsc = ui.eCodIbgCidEsc, eEndEsc = ui.eEndEsc, eBaiEsc = ui.eBaiEsc, eCepEsc = ui.eCepEsc;
  eCgcEsc = ui.eCgcEsc, lNomEmp = ui.lNomEmp, lCgcEmp = ui.lCgcEmp, lIeEmp = ui.lIeEmp;
  bGer = ui.bGer, bSai = ui.bSai, pPro = ui.pPro, lPro = ui.lPro, pbPro = ui.pbPro;

  rgPer->SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  rgPer->SetColumns(3);
  rgPer->SetItemIndex(0);
  rgAti->SetItems({QStringLiteral("Industrial ou equiparado a industrial"), QStringLiteral("Outros")});
  rgAti->SetItemIndex(1);
  rgFin->SetItems({QStringLiteral("Remessa do arquivo original"), QStringLiteral("Remessa do arquivo substituto")});
  rgFin->SetItemIndex(0);
  eCpf->setInputMask(ConverterMascara(QStringLiteral("!99999999999;0;_")).qt);
  for (QLineEdit* fone : {eTelEsc, eFaxEsc})
    fone->setInputMask(ConverterMascara(QStringLiteral("!\\(99\\)0000-0000;1;_")).qt);

  connect(bGer, &QPushButton::clicked, this, [this] { bGerClick(); });
  // Hidden; should a key still reach it, it closes this form only.
  connect(bSai, &QPushButton::clicked, this, [this] { Close(); });
  OnShow = [this](TForm&) {
    pSpeIcmIpi->setCurrentWidget(tabGer);
    eDat->SetFocus();
  };
  PrepararFormulario(*this);
  empresa_ = LerEmpresaEfd();
  lNomEmp->setText(empresa_.razaoSocial);
  lCgcEmp->setText(empresa_.cnpj);
  lIeEmp->setText(empresa_.ie);
}

TMovIcmIpi::~TMovIcmIpi() = default;

ParametrosEfdIcmIpi TMovIcmIpi::Parametros() const {
  ParametrosEfdIcmIpi p;
  p.perfil = rgPer->ItemIndex();
  p.atividade = rgAti->ItemIndex();
  p.finalidade = rgFin->ItemIndex();
  p.suframa = eSuf->text();
  p.codReceita = eCodRec->text();
  p.inscricaoMunicipal = eInsMun->text();
  p.nomeContador = eNom->text();
  p.cpfContador = eCpf->text().trimmed();
  p.crcContador = eCrc->text();
  p.emailContador = eEmaCon->text();
  p.codIbgeCidadeEscritorio = eCodIbgCidEsc->text().trimmed();
  p.empresa = empresa_;
  return p;
}

void TMovIcmIpi::MostrarPasso(const QString& passo) {
  lPro->setText(passo);
  pbPro->setValue(pbPro->value() + 1);
  // The run holds the event loop: the step is painted at once.
  lPro->repaint();
}

bool TMovIcmIpi::EscolherPasta(QString& pasta) {
  pasta = ultimoArquivo_.isEmpty() ? QString() : QFileInfo(ultimoArquivo_).absolutePath();
  if (SelecionarPasta(QStringLiteral("Salvar o arquivo da Escrituração Fiscal Digital ICMS/IPI"),
                      QStringLiteral("C:\\"), pasta))
    return true;
  ExibirMensagem(QString::fromUtf8(kNaoSalvo), QStringLiteral("Para Salvar clique no botão gerar e aguarde o processamento."),
                 4, 1);
  return false;
}

// The folder first, then the period; the text is built whole in memory and
// written only when every block went through, so a stopped run leaves an
// earlier file of the month as it was.
void TMovIcmIpi::bGerClick() {
  pSpeIcmIpi->setCurrentWidget(tabGer);
  QString pasta;
  if (!EscolherPasta(pasta)) return;
  ParametrosEfdIcmIpi p = Parametros();
  eDat->IsValid();   // a refused period is reported by the field and ends the run
  p.inicio = ConverterData(eDat->DataInicials());
  p.fim = ConverterData(eDat->DataFinals());
  struct Painel {
    QFrame* f;
    ~Painel() { f->hide(); }
  } painel{pPro};
  pbPro->setValue(0);
  pPro->show();
  estado_->aoPasso = [this](const QString& passo) { MostrarPasso(passo); };
  ParadaEfdIcmIpi parada;
  if (!GerarTextoEfdIcmIpi(p, *estado_, parada)) {
    ExibirMensagem(parada.titulo, parada.texto, 1, 1);
    return;
  }
  MostrarPasso(QStringLiteral("Finalizando..."));
  QString erro;
  if (!SalvarEfdIcmIpi(p, pasta, *estado_, erro)) {
    ExibirMensagem(QString::fromUtf8(kNaoSalvo), erro, 1, 1);
    return;
  }
  ultimoArquivo_ = estado_->caminho;
  DigitacaoConfirmada(*this);   // the file holds what was typed
  painel.f->hide();
  OferecerEnvio();
}

void TMovIcmIpi::OferecerEnvio() {
  const QString titulo = QStringLiteral("Arquivo da Escrituração Fiscal Digital ICMS/IPI Gerado");
  const QString salvo = QStringLiteral("Está salvo no caminho ") + estado_->caminho + QStringLiteral(".");
  if (!EnvioContadorDisponivel()) {
    ExibirMensagem(titulo, salvo, 4, 1);
    return;
  }
  if (ExibirMensagem(titulo, salvo + QStringLiteral("|| Enviar o arquivo ao Contador"), 2, 2) == 1)
    EnviarAoContador(estado_->caminho);
}
