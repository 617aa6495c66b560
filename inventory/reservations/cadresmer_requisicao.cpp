// The reservation's balances sent to an output requisition ("Gerar
// Requisição") or closed ("Concluir Reserva") through the panel
// pEnvReqMat; the panel is answered before any transaction opens.
#include <QPointer>

#include "business/itens_origem.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/paineis.h"
#include "inventory/reservations/cadresmer.h"
#include "inventory/reservations/envio_requisicao.h"
#include "inventory/reservations/reserva.h"

namespace {
// The requisition form, built elsewhere and reached by its class name.
constexpr char kFormularioRequisicao[] = "tcadReqMat";
}  // namespace

// Every item in item order with its balance (0 for a closed item), offered
// whole; false (told by the shared check) when nothing is pending.
bool tcadResMer::PreencherPainel() {
  const int cod = CodigoAtual();
  if (!cod) return false;
  Consulta itens;
  itens.SQL << QStringLiteral("select cod, coditeresmer, quaped, quaent from iteresmer where codresmer = :cod");
  itens.SetParam(QStringLiteral("cod"), cod);
  itens.Open();
  if (!ExisteQuantidadePendente(itens, QStringLiteral("ResMer"))) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codmer, coalesce(m.codbar, ''), coalesce(m.codtam::text, ''), "
                     "coalesce(m.codpad::text, ''), coalesce(m.mer, ''), coalesce(i.quaped, 0), "
                     "coalesce(i.quaent, 0), coalesce(i.resenc, 0) from iteresmer i left join mercador m on "
                     "m.cod = i.codmer where i.codresmer = $1 order by i.cod"),
      {cod});
  std::vector<LinhaPainelReserva> linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaPainelReserva linha;
    linha.cod = InteiroEm(r, l, 0);
    linha.codMer = InteiroEm(r, l, 1);
    linha.codBar = TextoEm(r, l, 2).trimmed();
    linha.codTam = TextoEm(r, l, 3).trimmed();
    linha.codPad = TextoEm(r, l, 4).trimmed();
    linha.mer = TextoEm(r, l, 5).trimmed();
    linha.quaSal = QuantidadePendenteReserva(DecimalEm(r, l, 6), DecimalEm(r, l, 7), InteiroEm(r, l, 8) == 1);
    linhas.push_back(linha);
  }
  NaoEdi = true;
  pEnvReqMat->Preencher(linhas);
  NaoEdi = false;
  return true;
}

std::vector<LinhaRequisicaoReserva> tcadResMer::LinhasDoPainel() const {
  std::vector<LinhaRequisicaoReserva> linhas;
  for (const LinhaPainelReserva& l : pEnvReqMat->Linhas()) linhas.push_back({l.cod, l.codMer, l.qua, l.numLot});
  return linhas;
}

void tcadResMer::GerarRequisicaoClick() {
  if (!VerificarPermissao(QStringLiteral("GerReqMat"), QStringLiteral("CadResMer"),
                          QStringLiteral("Não tem permissão de Gerar Requisição")))
    return;
  if (p->Active() && p->Editando()) p->Post();
  if (!PreencherPainel()) return;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  pEnvReqMat->Preparar(PainelEnvioRequisicao::Modo::Gerar, empresa.CadMer_Tamanho, empresa.CadMer_Padrao);
  pEnvReqMat->EntregaMaior = VerificarPermissao(QStringLiteral("EntMaiPed"), QStringLiteral("CadPed"));
  pEnvReqMat->Latencia = vLatLei;
  pEnvReqMat->NumTab = QString::number(TabelaPrecoPadrao);
  const bool estoqueNegativo = VerificarPermissao(QStringLiteral("ReqEstNeg"), QStringLiteral("CadReqMat"));
  std::vector<LinhaRequisicaoReserva> linhas;
  for (;;) {
    if (ExibirPainelModal(pEnvReqMat, QStringLiteral("Produtos a Enviar para Requisição"), QStringLiteral("fEnvReqMat")) !=
        mrOk)
      return;
    linhas = LinhasDoPainel();
    if (estoqueNegativo || ConferirEstoqueRequisicaoReserva(linhas)) break;
  }
  const int cod = CodigoAtual();
  bool gerou = false;
  const int codReqMat = GerarRequisicaoReserva(cod, linhas, gerou);
  AbrirRequisicao(codReqMat);
  p->Refresh();
  p->Locate(QStringLiteral("cod"), cod);
  Recarregar();
}

// The requisition form on the new requisition, modally; while that form
// is not part of the program the requisition stays written and unopened.
void tcadResMer::AbrirRequisicao(int codReqMat) {
  if (!FormularioRegistrado(QLatin1String(kFormularioRequisicao))) return;
  QPointer<TForm> f = CriarFormulario(QLatin1String(kFormularioRequisicao));
  if (!f) return;
  f->setProperty("AbrirNoCodigo", QString::number(codReqMat));
  f->ShowModal();
  delete f.data();
}

void tcadResMer::ConcluirReservaClick() {
  if (p->Active() && p->Editando()) p->Post();
  if (!PreencherPainel()) return;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  pEnvReqMat->Preparar(PainelEnvioRequisicao::Modo::Concluir, empresa.CadMer_Tamanho, empresa.CadMer_Padrao);
  if (ExibirPainelModal(pEnvReqMat, QStringLiteral("Produtos a Concluir Reserva"), QStringLiteral("fEnvReqMat")) != mrOk)
    return;
  QList<int> marcados;
  for (const LinhaPainelReserva& l : pEnvReqMat->Linhas())
    if (l.sel) marcados << l.cod;
  if (ConcluirItensReserva(CodigoAtual(), marcados)) Recarregar();
}
