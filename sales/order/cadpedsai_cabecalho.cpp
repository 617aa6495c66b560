// The sales order form: the header's guards, its change log, and the
// delete of a whole sale.
#include <QLineEdit>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/limites.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/guardas_venda.h"
#include "sales/order/itens_venda.h"

#include <QFileInfo>

namespace {
[[noreturn]] void AbortarCabecalhoVenda() { throw tMeuErro(QStringLiteral("SemMensagem")); }

int InteiroCabecalhoVenda(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}

// The fields a posted sale keeps editable: the notes, guide, planned
// invoicing date, and those listed in \ini\TabGer.ini [PedSai.Campos].
QStringList CamposLivresVendaBaixada() {
  QStringList campos{QStringLiteral("CodGui"), QStringLiteral("NumFicGui"), QStringLiteral("DatPreFat"),
                     QStringLiteral("Obs"),    QStringLiteral("ProCon"),    QStringLiteral("MerEnt"),
                     QStringLiteral("ParEnt")};
  if (QFileInfo::exists(ResolverCaminho(QStringLiteral("\\ini\\TabGer.ini"))))
    campos << TIni(QStringLiteral("\\ini\\TabGer.ini")).ReadSection(QStringLiteral("PedSai.Campos"));
  return campos;
}
}  // namespace

EstadoVenda tcadPedSai::EstadoAtual(bool reler) const {
  EstadoVenda e;
  if (!p->Active() || p->IsEmpty()) return e;
  const int cod = InteiroCabecalhoVenda(p, "cod");
  if (reler) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(exportou, 0), coalesce(bai, 0), coalesce(codcom, 0), coalesce(codtrodev, 0), "
                       "coalesce(codcat, 0) from pedsai where cod = $1"),
        {cod});
    if (r.Linhas() > 0)
      e.exportou = InteiroEm(r, 0, 0) == 1, e.bai = InteiroEm(r, 0, 1), e.codCom = InteiroEm(r, 0, 2),
      e.codTroDev = InteiroEm(r, 0, 3), e.codCat = InteiroEm(r, 0, 4);
  } else {
    e.exportou = InteiroCabecalhoVenda(p, "exportou") == 1, e.bai = InteiroCabecalhoVenda(p, "bai");
    e.codCom = InteiroCabecalhoVenda(p, "CodCom"), e.codTroDev = InteiroCabecalhoVenda(p, "CodTroDev");
    e.codCat = InteiroCabecalhoVenda(p, "CodCat");
  }
  e.itensConsignados =
      ExecutarMeu(QStringLiteral("select 1 from itepedsa where oricon = 1 and codped = $1 limit 1"), {cod}).Linhas() > 0;
  e.editando = p->Editando();
  const TField* cli = p->FindField(QStringLiteral("codcli"));
  e.clienteBloqueado = cli && cli->ReadOnly;
  return e;
}

// An exported sale goes on only with the installation option and the
// right; the change is told and logged.
bool tcadPedSai::LiberarVendaExportada(const QString& cabecalho, const QString& operacao, const char* opcao) {
  if (!OpcaoInstalacaoVenda(opcao)) return false;
  if (!VerificarPermissao(QStringLiteral("AltVenExp"), Variante().Area, QStringLiteral("Alterar venda exportada")))
    AbortarCabecalhoVenda();
  ExibirMensagem(cabecalho,
                 QStringLiteral("Essa alteração fará com que as informações da Fábrica fiquem diferentes das "
                                "informações da Loja."),
                 4, 1);
  RegistrarLogOperacao(QStringLiteral("PedSai"), QString::number(InteiroCabecalhoVenda(p, "cod")), operacao, {}, {},
                       QStringLiteral("Venda já exportada"));
  return true;
}

// The first guard that refuses shows its message; false then.
bool tcadPedSai::Guardar(OperacaoVenda operacao, bool reler) {
  const RecusaVenda r = GuardaVenda(operacao, EstadoAtual(reler), CategoriaAtual);
  if (!r.recusa()) return true;
  ExibirMensagem(r.cabecalho, r.texto, r.imagem, 1);
  return false;
}

// The products' origin of a new sale; false when the question was cancelled.
bool tcadPedSai::OrigemProdutosPerguntada() const {
  return Variante().PerguntaOrigemProdutos && OpcaoInstalacaoVenda("PerguntarOrigemProdutos") && CategoriaAtual == 1;
}

// A sale whose products came from the factory: they never left this shop's
// stock, so deleting the sale gives nothing back to it.
bool tcadPedSai::VendaDeProdutosDaFabrica() const {
  if (!OrigemProdutosPerguntada()) return false;
  // A new sale has no header yet: the answer to the origin question holds.
  if (NovaVendaPendente()) return vParEnt == 1;
  const TField* origem = p->FindField(QStringLiteral("ParEnt"));
  return origem && !origem->IsNull() && origem->AsInteger() == 1;
}

bool tcadPedSai::PerguntarOrigemProdutos() {
  vParEnt = -1;
  if (!OrigemProdutosPerguntada()) return true;
  const int r = ExibirMensagemBotoes(QStringLiteral("Inserindo Venda"),
                                     QStringLiteral("Qual origem dos produtos que você vai lançar"), 2, {6, 7, 8},
                                     {QStringLiteral("Loja"), QStringLiteral("Fábrica"), QStringLiteral("Cancelar")});
  // "Cancelar", Esc or closing the box start no sale.
  vParEnt = r == 6 ? 0 : r == 7 ? 1 : -1;
  return vParEnt != -1;
}

void tcadPedSai::pBeforeInsert() {
  if (!PerguntarOrigemProdutos()) AbortarCabecalhoVenda();
  if (OpcaoInstalacaoVenda("ExigirVendaAnteriorBaixada") &&
      ExecutarMeu(QStringLiteral("select 1 from pedsai where cod = (select max(cod) from pedsai) and "
                                 "coalesce(bai, 0) <> 1"))
              .Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Não pode inserir"), QStringLiteral("Venda anterior ainda está em aberto"), 1, 1);
    AbortarCabecalhoVenda();
  }
  // The new-sale panel takes the insert over.
  InserirPedido = true;
  AbortarCabecalhoVenda();
}

void tcadPedSai::pBeforeEdit() {
  EstadoVenda e = EstadoAtual(false);
  if (e.exportou) {
    if (!LiberarVendaExportada(QStringLiteral("Alterando venda exportada"), QStringLiteral("Alteração"))) {
      Guardar(OperacaoVenda::Editar, false);
      AbortarCabecalhoVenda();
    }
  }
  // The origin asked when the sale began is not changed afterwards.
  if (TField* origem = p->FindField(QStringLiteral("ParEnt")); origem && OrigemProdutosPerguntada())
    origem->ReadOnly = true;
  vCamRea.clear();
  for (const auto& f : p->Fields()) vCamRea[f->FieldName()] = f->ReadOnly;
  p->FieldByName(QStringLiteral("dat"))->ReadOnly = !AltDat;
  if (e.bai == 1 || e.codCom >= 1) {
    for (const auto& f : p->Fields())
      if (f->FieldName().compare(QLatin1String("NotFisImp"), Qt::CaseInsensitive) != 0) f->ReadOnly = true;
    for (const QString& nome : CamposLivresVendaBaixada())
      if (TField* f = p->FindField(nome)) f->ReadOnly = false;
    if (vCodVenLiv && VerificarPermissao(QStringLiteral("AltCodVenPedBai"), Variante().Area))
      for (const char* nome : {"CodVen", "PorCom"}) p->FieldByName(QLatin1String(nome))->ReadOnly = false;
  }
  const bool consignadoPrende =
      e.itensConsignados &&
      !(Variante().OpcaoClienteLivreConsignado && OpcaoInstalacaoVenda(Variante().OpcaoClienteLivreConsignado));
  if (p->FieldByName(QStringLiteral("ValDesTro"))->AsCurrency() != Decimal() || consignadoPrende)
    p->FieldByName(QStringLiteral("codcli"))->ReadOnly = true;
  instantaneo_.clear();
  for (const auto& f : p->Fields())
    if (!f->Calculated()) instantaneo_[f->FieldName()] = f->AsString();
}

void tcadPedSai::pBeforePost() {
  if (eCodCli->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Cliente não existe"), 4, 1);
    AbortarCabecalhoVenda();
  }
  if (!VerificarPermissao(QStringLiteral("DesForFai"), Variante().Area)) {
    const Decimal desconto =
        p->FieldByName(QStringLiteral("ValDesVis"))->AsCurrency() + p->FieldByName(QStringLiteral("ValDes"))->AsCurrency();
    Consulta itens;
    itens.SetConnection(Conexao);
    itens.SQL << QStringLiteral(
        "select i.*, case when coalesce(i.valven, 0) + coalesce(i.valdes, 0) > 0 then round(coalesce(i.valdes, 0) * 100 "
        "/ (coalesce(i.valven, 0) + coalesce(i.valdes, 0)), 2) else 0 end as pordes, m.pordesmax, m.codbar "
        "from itepedsa i left join mercador m on m.cod = i.codmer where i.codped = :cod");
    itens.SetParam(QStringLiteral("cod"), InteiroCabecalhoVenda(p, "cod"));
    if (VerificarLimiteDesconto(QStringLiteral("CadPedSai"), p, &itens, desconto)) AbortarCabecalhoVenda();
  }
}

void tcadPedSai::RestaurarSomenteLeitura() {
  for (auto it = vCamRea.cbegin(); it != vCamRea.cend(); ++it)
    if (TField* f = p->FindField(it.key())) f->ReadOnly = it.value();
  p->FieldByName(QStringLiteral("dat"))->ReadOnly = !AltDat;
}

void tcadPedSai::pAfterPost() {
  RestaurarSomenteLeitura();
  const QString cod = QString::number(InteiroCabecalhoVenda(p, "cod"));
  bool primeiro = true;
  for (const auto& f : p->Fields()) {
    if (primeiro || f->Calculated()) {
      primeiro = false;
      continue;
    }
    const auto antes = instantaneo_.constFind(f->FieldName());
    if (antes == instantaneo_.cend() || antes.value() == f->AsString()) continue;
    RegistrarLogOperacao(QStringLiteral("PedSai"), cod, QStringLiteral("Alteração"), f->FieldName(), QString(),
                         QStringLiteral("Valor Anterior = ") + antes.value());
  }
  instantaneo_.clear();
}

// The navigator's delete: the whole sale in one transaction (items with
// their stock, taxes and origin, the header, the log).
void tcadPedSai::ExcluirVendaAtual() {
  if (!p->Active() || p->IsEmpty() || p->Editando()) return;
  if (!PermiteExcluir(QStringLiteral("cadPedSai"), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  EstadoVenda e = EstadoAtual(true);
  const bool liberada = e.exportou && LiberarVendaExportada(QStringLiteral("Exluindo venda exportada"),
                                                            QStringLiteral("Exclusão"), Variante().OpcaoExcluirExportada);
  if (liberada) e.exportou = false;
  const RecusaVenda r = GuardaVenda(OperacaoVenda::Excluir, e, CategoriaAtual);
  if (r.recusa()) {
    ExibirMensagem(r.cabecalho, r.texto, r.imagem, 1);
    return;
  }
  // Taken again on the sale locked in the deletion's transaction: a sale
  // posted, received or commissioned at another workstation since it was
  // read is refused with the same words.
  RecusaVenda sob;
  if (!ExcluirVendaGuardada(InteiroCabecalhoVenda(p, "cod"), !VendaDeProdutosDaFabrica(), liberada, sob)) {
    if (sob.recusa()) ExibirMensagem(sob.cabecalho, sob.texto, sob.imagem, 1);
    else ExibirMensagem(QStringLiteral("Erro Desconhecido"), UltimaMensagemErro, 1, 1);
    return;
  }
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}
