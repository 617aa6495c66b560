// The sales order form: the sale's printout, its promissory note and its
// other layouts (service order, dispatch control) through the report
// engine, the printout sent by e-mail, the volume labels and the
// delivery-load report.  The label, delivery-load and e-mail forms are
// reached by their registered names; their commands show once they are
// there.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/ui/relogio_parado.h"
#include "reports/engine/rsof1.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/impressao_venda.h"
#include "sales/order/recebimento_venda.h"

namespace {
const char* const kFormularioEtiquetasVolumes = "tRelEtiCar";
const char* const kFormularioRomaneio = "trelRom";
const QString kLayoutVenda = QStringLiteral("\\ini\\ImpPedSai.ini");
const QString kLayoutPromissoria = QStringLiteral("\\ini\\ImpProVen.ini");
const QString kLayoutOrdemServico = QStringLiteral("\\ini\\OrdSer.ini");
const QString kLayoutControleExpedicao = QStringLiteral("\\ini\\ImpConExpPedSai.ini");
const char* const kFormularioEmailVenda = "TformEnvEmailNFE";

bool VisualizarPeloRemetente(const QObject* sender) { return sender && sender->property("Tag").toInt() == 1; }

// The form stays disabled while a printout runs, whatever happens.
class FormularioDesabilitadoImpressao {
public:
  explicit FormularioDesabilitadoImpressao(QWidget* f) : f_(f) { f_->setEnabled(false); }
  ~FormularioDesabilitadoImpressao() { f_->setEnabled(true); }

private:
  QWidget* f_;
};
}  // namespace

void tcadPedSai::CriarComandosImpressao() {
  bImp = findChild<QPushButton*>(QStringLiteral("bImp"));
  Venda1 = findChild<QAction*>(QStringLiteral("Venda1"));
  ConfigurarVenda1 = findChild<QAction*>(QStringLiteral("ConfigurarVenda1"));
  Promissoria1 = findChild<QAction*>(QStringLiteral("Promissoria1"));
  ConfigurarPromissoria1 = findChild<QAction*>(QStringLiteral("ConfigurarPromissoria1"));
  EtiquetasVolumes1 = findChild<QAction*>(QStringLiteral("EtiquetasVolumes1"));
  Romaneio1 = findChild<QAction*>(QStringLiteral("Romaneio1"));
  if (bImp) connect(bImp, &QPushButton::clicked, this, [this] { OrcSofClick(bImp); });
  if (Venda1) AoClicar(Venda1, [this] { OrcSofClick(Venda1); });
  if (ConfigurarVenda1) AoClicar(ConfigurarVenda1, [this] { OrcSofClick(ConfigurarVenda1); });
  if (Promissoria1) AoClicar(Promissoria1, [this] { PromissoriaClick(Promissoria1); });
  if (ConfigurarPromissoria1) AoClicar(ConfigurarPromissoria1, [this] { PromissoriaClick(ConfigurarPromissoria1); });
  if (EtiquetasVolumes1) {
    AoClicar(EtiquetasVolumes1, [this] { EtiquetasVolumes1Click(); });
    EtiquetasVolumes1->setVisible(FormularioRegistrado(QLatin1String(kFormularioEtiquetasVolumes)));
  }
  if (Romaneio1) {
    AoClicar(Romaneio1, [this] { Romaneio1Click(); });
    Romaneio1->setVisible(FormularioRegistrado(QLatin1String(kFormularioRomaneio)));
  }
  CriarComandosOutrosLayouts();
  CriarComandosImpressaoAntiga();
}

// "Ordem de Serviço", "Controle Expedição" and the e-mail button.
void tcadPedSai::CriarComandosOutrosLayouts() {
  if (auto* imprimir = findChild<QMenu*>(QStringLiteral("Imprimir1"))) {
    imprimir->addSeparator();
    OrdemdeServio1 = imprimir->addAction(QStringLiteral("Ordem de Serviço"));
    OrdemdeServio1->setObjectName(QStringLiteral("OrdemdeServio1"));
    OrdemdeServio1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AoClicar(OrdemdeServio1, [this] { OrdemdeServio1Click(); });
    ControleExpedio1 = imprimir->addAction(QStringLiteral("Controle Expedição"));
    ControleExpedio1->setObjectName(QStringLiteral("ControleExpedio1"));
    AoClicar(ControleExpedio1, [this] { ControleExpedio1Click(); });
  }
  SpeedButton16 = BotaoBarra("SpeedButton16", QStringLiteral("E-mail"), [this] { SpeedButton16Click(); });
  SpeedButton16->setToolTip(QStringLiteral("Envia Nota por email"));
  SpeedButton16->setVisible(FormularioRegistrado(QLatin1String(kFormularioEmailVenda)));
}

void tcadPedSai::OrdemdeServio1Click() {
  if (p->Active() && !p->IsEmpty()) ImprimirComLayout(PastaSistema + kLayoutOrdemServico, true);
}

void tcadPedSai::ControleExpedio1Click() {
  if (p->Active() && !p->IsEmpty()) ImprimirComLayout(PastaSistema + kLayoutControleExpedicao, true);
}

// The printout runs once, into the PDF the engine's e-mail button attaches
// for the customer's address.
void tcadPedSai::SpeedButton16Click() {
  if (!p->Active() || p->IsEmpty()) return;
  const ResultadoPg cliente = ExecutarMeu(QStringLiteral("select coalesce(email, '') from cliente where cod = $1"),
                                          {p->FieldByName(QStringLiteral("CodCli"))->AsInteger()});
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->vEma = cliente.Linhas() > 0 ? TextoEm(cliente, 0, 0).trimmed() : QString();
  m->vTipFor = true;
  m->Arquivo = PastaSistema + kLayoutVenda;
  PrepararImpressaoVenda(*m);
  m->Carregar();
  VisualizaRelatorio = false;
  RelogioParado parado(Timer1);
  m->SpeedButton7Click();
}

void tcadPedSai::GravarVendaParaImpressao() {
  if (p->Editando()) p->Post();
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty()) return;
  FormularioDesabilitadoImpressao desabilitado(this);
  GravarVendaParaImpressao();
  if (lConPag->text().trimmed().isEmpty() &&
      !VerificarPermissao(QStringLiteral("ImpSemConPag"), Variante().Area,
                          QStringLiteral("Não pode imprimir sem codições de pagamento")))
    return;
  if (VerificarPermissao(QStringLiteral("BaiAoImp"), Variante().Area) &&
      p->FieldByName(QStringLiteral("bai"))->AsInteger() == 0) {
    if (!BaixarEstoqueVenda(p->FieldByName(QStringLiteral("cod"))->AsInteger())) {
      ExibirMensagem(QStringLiteral("Erro ao Baixar Estoque"), UltimaMensagemErro, 1, 1);
      return;
    }
    p->Refresh();
  }
  ImprimirComLayout(PastaSistema + kLayoutVenda, VisualizarPeloRemetente(sender));
}

void tcadPedSai::PromissoriaClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty()) return;
  FormularioDesabilitadoImpressao desabilitado(this);
  GravarVendaParaImpressao();
  ImprimirComLayout(PastaSistema + kLayoutPromissoria, VisualizarPeloRemetente(sender));
}

// The sale's print routine as the engine's print procedure.
void tcadPedSai::PrepararImpressaoVenda(tRelSof1& motor) {
  tRelSof1* m = &motor;
  DadosImpressaoVenda dados;
  dados.venda = p;
  dados.itens = sgIte;
  dados.totais = sgTot;
  dados.troca = sgIteTroDev;
  dados.maoObra = tMaoObr;
  dados.condicao = lConPag->text();
  dados.formatoQuantidade = vForQua;
  dados.despesasVisiveis = pDes && !pDes->isHidden();
  dados.variante = Variante().Impressao;
  if (dados.variante.entregaRetirada) dados.usaTabVen = LerTabelaConfig(QStringLiteral("UsaVenTab"), QStringLiteral("0"));
  m->Proc = [this, m, dados] { ImprimeOrcSof(*m, dados, VisualizaRelatorio); };
}

void tcadPedSai::ImprimirComLayout(const QString& layout, bool visualizar) {
  VisualizaRelatorio = visualizar;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = layout;
  PrepararImpressaoVenda(*m);
  m->Carregar();
  RelogioParado parado(Timer1);
  if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else if (!VerificarPermissao(QStringLiteral("ConImpAntImp"), Variante().Area) ||
             m->TelaConfigurarImpressao(nullptr) == 1) {
    m->bImpClick();
  }
}

void tcadPedSai::ImprimirDiretoComLayout(const QString& layout) {
  VisualizaRelatorio = false;
  auto motor = std::make_unique<tRelSof1>();
  motor->Arquivo = layout;
  PrepararImpressaoVenda(*motor);
  motor->Carregar();
  RelogioParado parado(Timer1);
  motor->bImpClick();
}

void tcadPedSai::ImprimirVendaEmArquivo(const QString& arquivo) {
  // The layout prints into the file for this run only.
  struct SaidaArquivoLayout {
    explicit SaidaArquivoLayout(const QString& destino) {
      TPerfil layout(kLayoutVenda);
      layout.WriteString(QStringLiteral("Configuracoes"), QStringLiteral("Saida"), destino);
      layout.WriteString(QStringLiteral("Configuracoes"), QStringLiteral("Arquivo"), QStringLiteral("1"));
    }
    ~SaidaArquivoLayout() {
      TPerfil layout(kLayoutVenda);
      layout.WriteString(QStringLiteral("Configuracoes"), QStringLiteral("Saida"), QString());
      layout.WriteString(QStringLiteral("Configuracoes"), QStringLiteral("Arquivo"), QStringLiteral("0"));
    }
  } saida(arquivo);
  OrcSofClick(nullptr);
}

void tcadPedSai::EtiquetasVolumes1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(kFormularioEtiquetasVolumes)));
  if (!f) return;
  f->setProperty("TipMov", 2);
  const QString cod = p->FieldByName(QStringLiteral("cod"))->AsString();
  for (const char* nome : {"eCodIni", "eCodFin"})
    if (auto* e = f->findChild<QLineEdit*>(QLatin1String(nome))) e->setText(cod);
  if (auto* e = f->findChild<QLineEdit*>(QStringLiteral("eRom"))) e->setText(p->FieldByName(QStringLiteral("rom"))->AsString());
  f->ShowModal();
}

void tcadPedSai::Romaneio1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(kFormularioRomaneio)));
  if (!f) return;
  f->setProperty("CodPedSaiSel", p->FieldByName(QStringLiteral("cod"))->AsInteger());
  auto* eRom = f->findChild<QLineEdit*>(QStringLiteral("eRom"));
  if (eRom) eRom->setText(p->FieldByName(QStringLiteral("rom"))->AsString());
  if (f->ShowModal() != mrOk || !eRom) return;
  const QString carga = eRom->text();
  const TDataSet* tRom = f->findChild<TDataSet*>(QStringLiteral("tRom"));
  const TField* codRom = tRom && !tRom->IsEmpty() ? tRom->FindField(QStringLiteral("cod")) : nullptr;
  const QVariant venda = codRom ? QVariant(codRom->AsInteger()) : QVariant();
  p->SetIndexFieldNames(QStringLiteral("ROM;ORDENT"));
  p->SetRange({carga}, {carga});
  if (venda.isValid()) p->Locate(QStringLiteral("cod"), venda);
}
