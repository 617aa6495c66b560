#include "shell/paineis_inicio.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "shell/etapas_inicio.h"
#include "shell/painel_inicial.h"
#include "shell/painel_vencimentos.h"
#include "shell/splash.h"

namespace {
constexpr int Topo = 3;
constexpr int LarguraPainel = 340;
constexpr int AlturaPainel = 200;
constexpr int IntervaloTimer3 = 150000;

QString Linhas(const QStringList& linhas) { return linhas.join(u'\n'); }

const QString kFormatoValor = QStringLiteral("#,##0.00");
const QString kFormatoData = QStringLiteral("dd/mm/yyyy");

// The cheques of a due panel: the date it may be cashed, its number, the
// other party and the value.
std::vector<ColunaGrade> ColunasCheques(const char* pessoa, const char* titulo) {
  return {{QStringLiteral("datpre"), QStringLiteral("Bom Para"), 10, kFormatoData},
          {QStringLiteral("ch"), QStringLiteral("Cheque"), 10},
          {QString::fromLatin1(pessoa), QString::fromUtf8(titulo), 20},
          {QStringLiteral("vlr"), QStringLiteral("Valor"), 10, kFormatoValor}};
}

// The open instalments of a due panel: due date, the other party, value
// and the code of the payable or receivable.
std::vector<ColunaGrade> ColunasParcelas(const char* codigo, const char* titulo) {
  return {{QStringLiteral("datven"), QStringLiteral("Vencimento"), 10, kFormatoData},
          {QStringLiteral("fan"), QString::fromUtf8(titulo), 20},
          {QStringLiteral("vlrpag"), QStringLiteral("Valor"), 10, kFormatoValor},
          {QString::fromLatin1(codigo), QStringLiteral("Código"), 6}};
}

// An instalment whose paid flag is empty is still open.
DefinicaoVencimentos Pagar() {
  return {QStringLiteral("pConPag"), QStringLiteral("Contas a pagar"), QStringLiteral("eConPag"),
          QStringLiteral("eSomConPag"), QStringLiteral("qConPag"), QStringLiteral("qCheEmi"),
          Linhas({"select ", "parpag.cod codparpag", ",pagar.cod codpag", ",forneced.fan fan", ",parpag.vlrpag",
                  ",parpag.datven", "", "from parpag", "left join pagar on pagar.cod = parpag.codpag",
                  "left join forneced on forneced.cod = pagar.codfor", "", "where coalesce(parpag.pag,0)=0",
                  "/*w*/", "", "order by datven"}),
          Linhas({"select * from chemi ", "", "where con=0", "", "/*w*/", "", "order by datpre"}),
          {QStringLiteral("parpag"), QStringLiteral("pagar"), QStringLiteral("forneced"), QStringLiteral("chemi")},
          ColunasParcelas("codpag", "Fornecedor"),
          ColunasCheques("nom", "Nominal a")};
}

DefinicaoVencimentos Receber() {
  return {QStringLiteral("pConRec"), QStringLiteral("Contas a receber"), QStringLiteral("eConRec"),
          QStringLiteral("eSomConRec"), QStringLiteral("qConRec"), QStringLiteral("qCheRec"),
          Linhas({"select", "parrec.cod codparrec", ",receber.cod codrec", ",cliente.fan fan", ",parrec.vlrpag",
                  ",parrec.datven", "", "from parrec", "left join receber on receber.cod = parrec.codrec",
                  "left join cliente on cliente.cod = receber.codcli", "", "where coalesce(parrec.pag,0)=0",
                  "/*w*/", "", "order by datven"}),
          Linhas({"select * from chrec", "", "where con=0", "", "/*w*/", "", "order by datpre"}),
          {QStringLiteral("parrec"), QStringLiteral("receber"), QStringLiteral("cliente"), QStringLiteral("chrec")},
          ColunasParcelas("codrec", "Cliente"),
          ColunasCheques("emi", "Emitente")};
}

const QStringList SqlReqCom = {"select reqcom.*,mercador.codbar, mercador.mer ", "from reqcom",
                               "left join mercador on mercador.cod=reqcom.codmer", "where sta=0"};
const QStringList SqlCot = {"select Distinct Cot.Dat , cencus.cencus", "from Cot",
                            "left join iteCot on iteCot.codCot=Cot.cod",
                            "left join cencus on cencus.cod=cot.codcencus", "where iteCot.envCot<1"};
const QStringList TabelasReqCom = {QStringLiteral("reqcom"), QStringLiteral("mercador")};
const QStringList TabelasCot = {QStringLiteral("cot"), QStringLiteral("itecot"), QStringLiteral("cencus")};

// The panel's tables are there and the user has the area's ExiTelIni.
bool Permitido(const QString& area, const QStringList& tabelas) {
  if (!Conexao) return false;
  for (const QString& t : tabelas)
    if (!ExisteTabela(t)) return false;
  return VerificarPermissao(QStringLiteral("ExiTelIni"), area);
}

void Reabrir(Consulta& q) {
  q.Close();
  q.Open();
}

bool Visivel(const QWidget* w) { return !w->isHidden(); }
}  // namespace

PaineisInicio::PaineisInicio(QMainWindow& janela) : QObject(&janela) {
  setObjectName(QStringLiteral("PaineisInicio"));
  painel2_ = PainelInicial(janela);
  if (!painel2_) painel2_ = CriarPainelInicial(janela);
  pConPag = new PainelVencimentos(painel2_, Pagar());
  pConRec = new PainelVencimentos(painel2_, Receber());
  pReqCom = new PainelConsulta(painel2_, QStringLiteral("pReqCom"), QStringLiteral("Requisições de compra"),
                               LarguraPainel, AlturaPainel);
  pCot = new PainelConsulta(painel2_, QStringLiteral("pCot"), QStringLiteral("Cotações não enviadas"),
                            LarguraPainel, AlturaPainel);
  qReqCom = pReqCom->NovaConsulta(QStringLiteral("qReqCom"));
  qReqCom->SQL = SqlReqCom;
  // The fields exist once the query is open: their display sizes go in then.
  qReqCom->AfterOpen = [this](TDataSet& q) {
    if (TField* f = q.FindField(QStringLiteral("mer")); f && tamanhoMer_ > 0) f->DisplayWidth = tamanhoMer_;
    if (TField* f = q.FindField(QStringLiteral("codbar")); f && tamanhoCodBar_ > 0) f->DisplayWidth = tamanhoCodBar_;
  };
  pReqCom->AdicionarGrade(qReqCom,
                          {{QStringLiteral("dat"), QStringLiteral("Data"), 10, kFormatoData},
                           {QStringLiteral("codbar"), QStringLiteral("Referência")},
                           {QStringLiteral("mer"), QStringLiteral("Mercadoria")},
                           {QStringLiteral("qua"), QStringLiteral("Quantidade"), 8, kFormatoValor}},
                          pReqCom->Titulo()->text());
  qCot = pCot->NovaConsulta(QStringLiteral("qCot"));
  qCot->SQL = SqlCot;
  pCot->AdicionarGrade(qCot,
                       {{QStringLiteral("dat"), QStringLiteral("Data"), 10, kFormatoData},
                        {QStringLiteral("cencus"), QStringLiteral("Centro de Custo"), 25}},
                       pCot->Titulo()->text());
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(IntervaloTimer3);
  connect(Timer3, &QTimer::timeout, this, &PaineisInicio::Timer3Timer);
  painel2_->installEventFilter(this);
  FormResize();
}

void PaineisInicio::CarregarParametrosTelaInicial() {
  if (Pg.gCodUsuario.isEmpty()) return;
  MostrarVencimentos(*pConPag, QStringLiteral("CadPag"), QStringLiteral("Contas a pagar na tela inicial"));
  MostrarVencimentos(*pConRec, QStringLiteral("CadRec"), QStringLiteral("Contas a receber na tela inicial"));
  MostrarRequisicoes();
  MostrarCotacoes();
  FormResize();
}

void PaineisInicio::MostrarVencimentos(PainelVencimentos& painel, const QString& area, const QString& detalhe) {
  if (!Permitido(area, painel.Definicao().tabelas)) {
    Ocultar(painel);
    return;
  }
  if (TfEnt* splash = TfEnt::Atual()) splash->Detalhe(detalhe);
  painel.show();
  painel.RestaurarFiltro();
}

void PaineisInicio::MostrarRequisicoes() {
  if (!RegCli.Cadastro[EmpresaAtual].Producao || !Permitido(QStringLiteral("MovReqCom"), TabelasReqCom)) {
    Ocultar(*pReqCom);
    return;
  }
  qReqCom->SetConnection(Conexao);
  pReqCom->show();
  Timer3->start();
  qReqCom->Close();
  tamanhoMer_ = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  tamanhoCodBar_ = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
  qReqCom->Open();
}

void PaineisInicio::MostrarCotacoes() {
  if (!Permitido(QStringLiteral("MovCot"), TabelasCot)) {
    Ocultar(*pCot);
    return;
  }
  qCot->SetConnection(Conexao);
  pCot->show();
  Reabrir(*qCot);
}

void PaineisInicio::Timer3Timer() {
  if (RegCli.Cadastro[EmpresaAtual].Producao && Visivel(pReqCom)) Reabrir(*qReqCom);
  if (Visivel(pCot)) Reabrir(*qCot);
}

// A hidden panel keeps nothing of the user who saw it.
void PaineisInicio::Ocultar(PainelConsulta& painel) {
  painel.hide();
  for (Consulta* q : painel.findChildren<Consulta*>()) q->Close();
  if (&painel == pReqCom) Timer3->stop();
}

void PaineisInicio::OcultarPaineis() {
  for (PainelConsulta* p : {static_cast<PainelConsulta*>(pConRec), static_cast<PainelConsulta*>(pConPag), pReqCom, pCot})
    Ocultar(*p);
  FormResize();
}

// Right edge, top 3: receivables under payables; the requisitions one
// column to the left of the due panels; the quotations left of the due
// column too, and under the requisitions when they would cover each other.
void PaineisInicio::FormResize() {
  const int largura = painel2_->width();
  pConPag->move(largura - pConPag->width(), Topo);
  pConRec->move(largura - pConRec->width(), Visivel(pConPag) ? pConPag->y() + pConPag->height() : Topo);
  const bool vencimentos = Visivel(pConPag) || Visivel(pConRec);
  pReqCom->move(vencimentos ? largura - pConPag->width() - pReqCom->width() : largura - pReqCom->width(), Topo);
  const int xCot = vencimentos || Visivel(pReqCom) ? largura - pConRec->width() - pCot->width()
                                                    : largura - pCot->width();
  const bool cobre = Visivel(pReqCom) && xCot < pReqCom->x() + pReqCom->width() && pReqCom->x() < xCot + pCot->width();
  pCot->move(xCot, cobre ? pReqCom->y() + pReqCom->height() : Topo);
}

bool PaineisInicio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == painel2_ && evento->type() == QEvent::Resize) FormResize();
  return QObject::eventFilter(objeto, evento);
}

PaineisInicio* PaineisInicioDe(QMainWindow& janela) {
  return janela.findChild<PaineisInicio*>(QStringLiteral("PaineisInicio"), Qt::FindDirectChildrenOnly);
}

void CarregarParametrosTelaInicial(QMainWindow& janela) {
  if (PaineisInicio* p = PaineisInicioDe(janela)) p->CarregarParametrosTelaInicial();
}

void InstalarEtapasPaineisInicio() {
  EtapasInicio& e = EtapasInicioAtuais();
  Encadear(e.PaineisInicio, [](QMainWindow& janela) {
    if (!PaineisInicioDe(janela)) new PaineisInicio(janela);
  });
  Encadear(e.TelasIniciais, [](QMainWindow& janela) { CarregarParametrosTelaInicial(janela); });
  Encadear(e.AposLogin, [](QMainWindow& janela) { CarregarParametrosTelaInicial(janela); });
  Encadear(e.AposLogoff, [](QMainWindow& janela) {
    if (PaineisInicio* p = PaineisInicioDe(janela)) p->OcultarPaineis();
  });
}
