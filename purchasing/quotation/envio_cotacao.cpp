#include "purchasing/quotation/envio_cotacao.h"

#include <QHash>
#include <QLocale>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <optional>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/email.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/planilha_cotacao.h"

namespace {

// The sender: the part after the first "|" of the installation's e-mail
// (the whole field when it has none).
QString RemetenteCotacao() {
  const QString email = RegCli.Diverso.email;
  const qsizetype i = email.indexOf(u'|');
  return (i < 0 ? email : email.mid(i + 1)).trimmed();
}

struct ItemGradeEnvio {
  int CodIteCot = 0, CodMer = 0, CodCot = 0;
  bool Coberto = false;   // stock covers it: nothing to quote
};

QList<ItemGradeEnvio> ItensGradeEnvio(TabelaMemoria& tCot) {
  QList<ItemGradeEnvio> itens;
  for (tCot.First(); !tCot.Eof(); tCot.Next()) {
    const TField* quaCot = tCot.FieldByName(QStringLiteral("QuaCot"));
    itens.append({tCot.FieldByName(QStringLiteral("CodIteCot"))->AsInteger(), tCot.FieldByName(QStringLiteral("CodMer"))->AsInteger(),
                  tCot.FieldByName(QStringLiteral("Cod"))->AsInteger(), quaCot->IsNull() || quaCot->AsCurrency() <= Decimal()});
  }
  tCot.First();
  return itens;
}

// The requisition item of a grid row (the codes the row kept), its state
// moved under lock; its code, 0 when it is gone.
int MarcarItemEnviado(const ItemGradeEnvio& item) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from itecot where codmer = $1 and codcot = $2 order by cod limit 1 "
                                                   "for update"),
                                    {item.CodMer, item.CodCot});
  if (r.Linhas() == 0) return 0;
  const int cod = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("update itecot set envcot = 1 where cod = $1"), {cod});
  RegistrarLogOperacao(QStringLiteral("Cotacao"), QString::number(cod), QStringLiteral("Envio Fornecedor"), {}, {}, {});
  if (item.Coberto) {
    ExecutarMeu(QStringLiteral("update itecot set envreqcom = 1 where cod = $1"), {cod});
    RegistrarLogOperacao(QStringLiteral("Cotacao"), QString::number(cod), QStringLiteral("Gerou Ordem Compra"), {}, {}, {});
  }
  return cod;
}

// One transaction: the sending, its items and the suppliers reached; the
// items' states when any supplier was reached.  The grid rows recorded.
QList<int> GravarEnvioCotacao(const QList<ItemGradeEnvio>& itens, const QList<FornecedorEnvioCotacao>& alcancados,
                              const QDateTime& agora) {
  QList<int> gravados;
  // Reasons for the items' log rows, asked before the transaction opens.
  std::optional<MotivoLogAntecipado> motivoEnvio, motivoOrdem;
  if (!alcancados.isEmpty() && !itens.isEmpty())
    motivoEnvio.emplace(QStringLiteral("Cotacao"), QStringLiteral("Envio Fornecedor"));
  if (!alcancados.isEmpty() && std::any_of(itens.cbegin(), itens.cend(), [](const ItemGradeEnvio& i) { return i.Coberto; }))
    motivoOrdem.emplace(QStringLiteral("Cotacao"), QStringLiteral("Gerou Ordem Compra"));
  TransacaoGuarda t;
  const int envio = InteiroEm(ExecutarMeu(QStringLiteral("insert into cotger (dat, hor) values ($1, $2) returning cod"),
                                          {agora.date(), agora.time().toString(QStringLiteral("HH:mm:ss"))}),
                              0, 0);
  for (const ItemGradeEnvio& item : itens) {
    const int itemEnvio = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into itecotger (codcotger, coditecot) values ($1, $2) returning cod"), {envio, item.CodIteCot}),
        0, 0);
    for (const FornecedorEnvioCotacao& f : alcancados)
      ExecutarMeu(QStringLiteral("insert into forcotger (codfor, coditecotger, valite) values ($1, $2, 0)"), {f.CodFor, itemEnvio});
  }
  if (!alcancados.isEmpty())
    for (const ItemGradeEnvio& item : itens)
      if (MarcarItemEnviado(item) != 0) gravados << item.CodIteCot;
  t.Confirmar();
  return gravados;
}
}  // namespace

QString VerificarFornecedoresEnvio(Cotacao& cotacao, QList<FornecedorEnvioCotacao>& escolhidos) {
  escolhidos.clear();
  TabelaMemoria& tFor = *cotacao.tFor;
  bool faltouEmail = false;
  for (tFor.First(); !tFor.Eof(); tFor.Next()) {
    if (!tFor.FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
    FornecedorEnvioCotacao f{tFor.FieldByName(QStringLiteral("Cod"))->AsInteger(), tFor.FieldByName(QStringLiteral("CodFor"))->AsInteger(),
                             tFor.FieldByName(QStringLiteral("For"))->AsString(), {}};
    f.Email = TextoEm(ExecutarMeu(QStringLiteral("select coalesce(email, '') from forneced where cod = $1"), {f.CodFor}), 0, 0).trimmed();
    if (f.Email.isEmpty()) {
      faltouEmail = true;
      break;
    }
    escolhidos.append(f);
  }
  tFor.First();
  if (escolhidos.size() < 3)
    return QStringLiteral("Para fazer a cotação é necessário no mínimo 3 fornecederos selecionados com email cadastrado");
  if (faltouEmail) return QStringLiteral("Verifique se os fornecedores selecionados estão com o e-mail cadastrado");
  return {};
}

ResultadoEnvioCotacao EnviarCotacaoFornecedores(Cotacao& cotacao, const QList<FornecedorEnvioCotacao>& escolhidos,
                                                const QString& centroCusto, const QDateTime& agora) {
  ResultadoEnvioCotacao r;
  // Every spreadsheet first: a sheet that cannot be written sends nothing.
  QStringList planilhas;
  for (const FornecedorEnvioCotacao& f : escolhidos) {
    planilhas << NomePlanilhaCotacao(f.Nome, centroCusto);
    QString erro;
    if (!GravarPlanilhaCotacao(planilhas.last(), RegCli.Cadastro[EmpresaAtual].Razao, agora.date(), f.Nome, *cotacao.tCot, &erro)) {
      r.Erro = erro;
      for (const FornecedorEnvioCotacao& g : escolhidos) r.NaoAlcancados << g.Nome;
      return r;
    }
  }
  // Then the messages, none of them inside a transaction.
  QList<FornecedorEnvioCotacao> alcancados;
  const ContaEmail conta = ContaDoUsuario();
  for (int i = 0; i < escolhidos.size(); ++i) {
    const FornecedorEnvioCotacao& f = escolhidos.at(i);
    try {
      EnviarAnexoMessagemEmail({ResolverCaminho(planilhas.at(i))}, QStringLiteral("Cotação"), QStringLiteral("Cotação de Produtos"),
                               RemetenteCotacao(), {f.Email}, QStringLiteral("Cotação de produtos"), conta.porta, conta.servidor,
                               conta.usuario, conta.senha);
      alcancados.append(f);
      r.Alcancados << f.Nome;
    } catch (const std::exception& e) {
      r.Erro = TextoDaFalha(e);
      for (int j = i; j < escolhidos.size(); ++j) r.NaoAlcancados << escolhidos.at(j).Nome;
      break;
    }
  }
  // Then what went is recorded, in one transaction.
  try {
    const QList<int> gravados = GravarEnvioCotacao(ItensGradeEnvio(*cotacao.tCot), alcancados, agora);
    for (int item : gravados)
      if (cotacao.tCot->Locate(QStringLiteral("CodIteCot"), item)) cotacao.tCot->Delete();
    cotacao.tCot->First();
  } catch (const std::exception& e) {
    r.Erro += (r.Erro.isEmpty() ? QString() : QStringLiteral("|")) + TextoDaFalha(e);
  }
  return r;
}

QList<ItemAguardandoCotacao> ItensAguardandoCotacao(int codEst) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itecot.cod, cot.cod, itecot.codmer, coalesce(cot.codcencus, 0), itecot.qua, itecot.val, iteest.estatu, "
                     "cot.dat, coalesce(mercador.mer, ''), coalesce(mercador.uni, '') from cot "
                     "left join itecot on itecot.codcot = cot.cod "
                     "left join mercador on mercador.cod = itecot.codmer "
                     "left join iteest on iteest.codmer = mercador.cod "
                     "where itecot.envcot = 1 and (itecot.exdtet <> 1 or itecot.exdtet is null) and itecot.envreqcom < 1 "
                     "and iteest.codest = $1 order by itecot.cod"),
      {codEst});
  QList<ItemAguardandoCotacao> itens;
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemAguardandoCotacao it;
    it.CodIteCot = InteiroEm(r, i, 0), it.CodCot = InteiroEm(r, i, 1), it.CodMer = InteiroEm(r, i, 2), it.CodCenCus = InteiroEm(r, i, 3);
    it.Qua = DecimalEm(r, i, 4), it.Val = DecimalEm(r, i, 5), it.EstAtu = DecimalEm(r, i, 6);
    it.Dat = QDate::fromString(r.Texto(i, 7), Qt::ISODate);
    it.Mer = TextoEm(r, i, 8), it.Uni = TextoEm(r, i, 9);
    itens.append(it);
  }
  return itens;
}

namespace {
// The supplier of an answer, by the name after "Fornecedor: " in A2: the
// listed one whose name begins with it, or one of the register appended to
// the list.  Without either the current row of the list stays.
void FornecedorDaResposta(TabelaMemoria& tFor, const PlanilhaLida& p) {
  const QString nome = p.Celula(2, 1).mid(11).trimmed();
  if (nome.isEmpty() || tFor.Locate(QStringLiteral("For"), nome, loPartialKey)) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(fan, ''), coalesce(email, ''), coalesce(fon, '') from forneced "
                                                   "where left(fan, length($1)) = $1 order by cod limit 1"),
                                    {nome});
  if (r.Linhas() == 0) return;
  const int slot = tFor.RecordCount() + 1;
  tFor.Append();
  tFor.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
  tFor.FieldByName(QStringLiteral("Cod"))->SetAsInteger(slot);
  tFor.FieldByName(QStringLiteral("CodFor"))->SetAsInteger(InteiroEm(r, 0, 0));
  tFor.FieldByName(QStringLiteral("For"))->SetAsString(TextoEm(r, 0, 1).left(60));
  tFor.FieldByName(QStringLiteral("email"))->SetAsString(TextoEm(r, 0, 2).left(60));
  tFor.FieldByName(QStringLiteral("Fon"))->SetAsString(TextoEm(r, 0, 3).left(15));
  tFor.Post();
}

bool LocalizarItemResposta(TabelaMemoria& tCot, const QString& material, const Decimal& qua) {
  for (tCot.First(); !tCot.Eof(); tCot.Next())
    if (tCot.FieldByName(QStringLiteral("Mat"))->AsString().compare(material, Qt::CaseInsensitive) == 0 &&
        tCot.FieldByName(QStringLiteral("qua"))->AsCurrency() == qua)
      return true;
  return false;
}

Decimal UltimoPrecoOrdemResposta(int codMer) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select val from iteordcom where codmer = $1 order by codordcom desc, cod desc limit 1"),
                               {codMer}),
                   0, 0);
}

// A row for an awaiting item of that name and quantity; false when none.
bool AcrescentarItemResposta(TabelaMemoria& tCot, const QList<ItemAguardandoCotacao>& aguardando, const QString& material,
                             const QString& descricao, const Decimal& qua) {
  for (const ItemAguardandoCotacao& a : aguardando) {
    if (a.Mer != material || a.Qua != qua) continue;
    tCot.Append();
    tCot.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
    tCot.FieldByName(QStringLiteral("Cod"))->SetAsInteger(a.CodCot);
    tCot.FieldByName(QStringLiteral("CodMer"))->SetAsInteger(a.CodMer);
    tCot.FieldByName(QStringLiteral("uni"))->SetAsString(a.Uni.left(5));
    tCot.FieldByName(QStringLiteral("QuaEst"))->SetAsCurrency(a.EstAtu);
    tCot.FieldByName(QStringLiteral("qua"))->SetAsCurrency(qua);
    tCot.FieldByName(QStringLiteral("QuaCot"))->SetAsCurrency(qua);
    tCot.FieldByName(QStringLiteral("Mat"))->SetAsString(a.Mer.left(255));
    tCot.FieldByName(QStringLiteral("CodCenCus"))->SetAsInteger(a.CodCenCus);
    tCot.FieldByName(QStringLiteral("ValSugReq"))->SetAsCurrency(a.Val);
    if (a.Dat.isValid()) tCot.FieldByName(QStringLiteral("Dat"))->SetAsDate(a.Dat);
    tCot.FieldByName(QStringLiteral("ValUltCom"))->SetAsCurrency(UltimoPrecoOrdemResposta(a.CodMer));
    if (!descricao.isEmpty()) tCot.FieldByName(QStringLiteral("DesIte"))->SetAsString(descricao);
    tCot.FieldByName(QStringLiteral("CodIteCot"))->SetAsInteger(a.CodIteCot);
    tCot.Post();
    return tCot.Locate(QStringLiteral("CodIteCot"), a.CodIteCot);
  }
  return false;
}

// The price that stands: one already recorded for the supplier wins over
// the sheet's, else the sheet's is recorded.  Read under lock.
Decimal PrecoRegistradoResposta(int codIteCot, int codFor, const Decimal& preco) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select forcotger.cod, coalesce(forcotger.valite, 0) from forcotger where forcotger.codfor = $1 and "
                     "forcotger.coditecotger = (select cod from itecotger where coditecot = $2 order by cod desc limit 1) "
                     "order by forcotger.cod limit 1 for update"),
      {codFor, codIteCot});
  if (r.Linhas() == 0) return preco;
  if (DecimalEm(r, 0, 1) != Decimal()) return DecimalEm(r, 0, 1);
  ExecutarMeu(QStringLiteral("update forcotger set valite = $1 where cod = $2"), {QVariant::fromValue(preco), InteiroEm(r, 0, 0)});
  return preco;
}

void LerLinhaResposta(TabelaMemoria& tCot, const PlanilhaLida& p, int linha, int slot, int codFor,
                      const QList<ItemAguardandoCotacao>& aguardando) {
  QString material = p.Celula(linha, 1), descricao;
  if (const qsizetype i = material.indexOf(QStringLiteral("--")); i >= 0) {
    descricao = material.mid(i + 2).trimmed();
    material = material.left(i).trimmed();
  }
  const Decimal qua = ConverterMoeda(p.Celula(linha, 3));
  if (!LocalizarItemResposta(tCot, material, qua) && !AcrescentarItemResposta(tCot, aguardando, material, descricao, qua)) return;
  Decimal preco = ConverterMoeda(p.Celula(linha, 4).trimmed());
  preco = PrecoRegistradoResposta(tCot.FieldByName(QStringLiteral("CodIteCot"))->AsInteger(), codFor, preco);
  if (slot >= 1 && slot <= kSlotsCotacao) {
    tCot.Edit();
    tCot.FieldByName(QStringLiteral("ValUni") + QString::number(slot))->SetAsCurrency(preco);
    tCot.Post();
  }
  if (!tCot.FieldByName(QStringLiteral("Dat"))->IsNull())
    ExecutarMeu(QStringLiteral("update mercador set datultcot = $1 where cod = $2"),
                {tCot.FieldByName(QStringLiteral("Dat"))->AsDate(), tCot.FieldByName(QStringLiteral("CodMer"))->AsInteger()});
}
}  // namespace

bool ImportarRespostaCotacao(Cotacao& cotacao, const PlanilhaLida& planilha, const QList<ItemAguardandoCotacao>& aguardando,
                             QString* erro) {
  // Without the price column the sheet brings no prices.
  if (planilha.Colunas <= 3) return true;
  TabelaMemoria& tFor = *cotacao.tFor;
  // The grid takes the sheet's rows and prices as the transaction records
  // them; a rollback puts both lists back as they were.
  const TabelaMemoria::Retrato itensAntes = cotacao.tCot->Fotografar(), fornecedoresAntes = tFor.Fotografar();
  try {
    FornecedorDaResposta(tFor, planilha);
    if (tFor.IsEmpty() || planilha.Linhas < 4) return true;
    const int slot = tFor.FieldByName(QStringLiteral("Cod"))->AsInteger();
    const int codFor = tFor.FieldByName(QStringLiteral("CodFor"))->AsInteger();
    TransacaoGuarda t;
    for (int linha = 4; linha <= planilha.Linhas; ++linha) LerLinhaResposta(*cotacao.tCot, planilha, linha, slot, codFor, aguardando);
    t.Confirmar();
  } catch (const std::exception& e) {
    cotacao.tCot->Restaurar(itensAntes);
    tFor.Restaurar(fornecedoresAntes);
    if (erro) *erro = TextoDaFalha(e);
    return false;
  }
  cotacao.tCot->First();
  return true;
}
