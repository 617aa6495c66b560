#include "production/orders/requisitions/requisicao.h"

#include <QDate>
#include <QSet>
#include <map>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/estoque_itens.h"
#include "business/itens_origem.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kOrigemReserva = QStringLiteral("ResMer");

QVariant CategoriaDaRequisicao() { return CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant(); }

// The header's direction under its row lock ("S" or "E"; an empty one is an
// input); a missing header refuses as a grid row without its data.
QString DirecaoSobBloqueioReq(int codReqMat) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(entsai, ''), pen from reqmat where cod = $1 for update"), {codReqMat});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
  // The window's guard taken again on the locked row: concluded at another
  // workstation since, its stock is not moved again.
  if (!r.Nulo(0, 1) && InteiroEm(r, 0, 1) == 0)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Movimento já concluído")};
  return TextoEm(r, 0, 0) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E");
}

// Moves a product's both stocks; raises the stock's refusal on failure.
void MoverEstoqueReq(const QString& codMer, bool subtrair, const Decimal& qua) {
  if (!BaixarEstoqueItem(codMer, subtrair, qua, true, true)) RecusarFalhaEstoqueItem();
}

// What an item's quantity did to the stock, undone (saida: the item was an output).
void DevolverEstoqueReq(const QString& codMer, bool saida, const Decimal& qua) { MoverEstoqueReq(codMer, !saida, qua); }
void TomarEstoqueReq(const QString& codMer, bool saida, const Decimal& qua) { MoverEstoqueReq(codMer, saida, qua); }

std::unique_ptr<Consulta> LinhaReq(const QString& tabela, int cod) {
  auto c = std::make_unique<Consulta>();
  c->SetConnection(Conexao);
  c->SQL << QStringLiteral("select * from ") + tabela + QStringLiteral(" where cod = :cod");
  c->SetParam(QStringLiteral("cod"), cod);
  c->Open();
  return c;
}

// The item as stored; refuses with the caller's texts when it is gone.
std::unique_ptr<Consulta> ItemSobBloqueio(int codReqMat, int codItem, const RecusaSobBloqueio& faltando) {
  ExecutarMeu(QStringLiteral("select 1 from itereqma where cod = $1 and codreqmat = $2 for update"), {codItem, codReqMat});
  std::unique_ptr<Consulta> item = LinhaReq(QStringLiteral("itereqma"), codItem);
  if (item->IsEmpty() || item->FieldByName(QStringLiteral("codreqmat"))->AsInteger() != codReqMat) throw faltando;
  return item;
}

// The quantity goes back to the reservation item the line came from (the
// question was asked before the transaction).
void VoltarReservaReq(int codReqMat, TDataSet& item, const Decimal& qua) {
  const std::unique_ptr<Consulta> cabecalho = LinhaReq(QStringLiteral("reqmat"), codReqMat);
  VoltarItemOrigem(false, *cabecalho, item, nullptr, nullptr, nullptr, qua, kOrigemReserva);
}

// One item out of the requisition: stock back, reservation, row.
void DesfazerItemReq(int codReqMat, bool saida, int codItem, bool voltarReserva, const RecusaSobBloqueio& faltando) {
  const std::unique_ptr<Consulta> item = ItemSobBloqueio(codReqMat, codItem, faltando);
  const Decimal qua = item->FieldByName(QStringLiteral("qua"))->AsCurrency();
  DevolverEstoqueReq(item->FieldByName(QStringLiteral("codmer"))->AsString(), saida, qua);
  if (voltarReserva) VoltarReservaReq(codReqMat, *item, qua);
  ExecutarMeu(QStringLiteral("delete from itereqma where cod = $1"), {codItem});
}

const RecusaSobBloqueio kItemSemDados{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};

bool FalhaDesconhecidaReq(const QString& titulo, const QString& texto, const std::exception& e) {
  ExibirMensagem(titulo, texto + TextoDaFalha(e), 1, 1);
  return false;
}

// An output's stock check, under the stock rows' locks (taken in product
// order): the first product whose estimated stock is below its quantity
// refuses the entry.  A product that had no stock row is not checked.
void ConferirEstoqueSaida(const std::vector<QuantidadeRequisicao>& itens) {
  QList<int> produtos;
  for (const QuantidadeRequisicao& i : itens) produtos << i.codMer.trimmed().toInt();
  const ResultadoPg existentes =
      ExecutarMeu(QStringLiteral("select codmer from iteest where codest = $1 and codmer = any($2::integer[])"),
                  {CodEstoqueAtual, VetorPg(produtos)});
  QSet<int> comLinha;
  for (int l = 0; l < existentes.Linhas(); ++l) comLinha << InteiroEm(existentes, l, 0);
  BloquearLinhasEstoque(produtos);
  for (const QuantidadeRequisicao& i : itens) {
    if (!comLinha.contains(i.codMer.trimmed().toInt())) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(estest, 0) from iteest where codest = $1 and codmer = $2 for update"),
        {CodEstoqueAtual, i.codMer});
    if (r.Linhas() == 0 || i.qua <= DecimalEm(r, 0, 0)) continue;
    throw RecusaSobBloqueio{QStringLiteral("Estoque Insuficiente"),
                            QStringLiteral("O estoque atual desse produto é: ") + DecimalEm(r, 0, 0).Formatar(2) +
                                QStringLiteral(", não é possível fazer a requisição")};
  }
}

// A new header in the running transaction.
int InserirCabecalhoReq(const QString& entSai, const QVariant& pen, const QVariant& codPedPro, bool doUsuario) {
  const QDateTime agora = Relogio::Agora();
  return InteiroEm(
      ExecutarMeu(QStringLiteral("insert into reqmat (dat, hor, entsai, pen, codusu, codcat, codpedpro) "
                                 "values ($1, $2, $3, $4, $5, $6, $7) returning cod"),
                  {agora.date(), doUsuario ? QVariant(agora.time()) : QVariant(), entSai, pen,
                   doUsuario ? QVariant(Pg.gCodUsuario.trimmed().toInt()) : QVariant(), CategoriaDaRequisicao(),
                   codPedPro}),
      0, 0);
}

// One aggregate of the conference: per product, the quantities summed and
// the other fields of its first row.
std::map<int, DiferencaRomaneio> AgregarRomaneio(const QString& entSai, int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), m.codbar, m.mer, t.tam, p.padmer "
                     "from reqmat r left join itereqma i on i.codreqmat = r.cod "
                     "left join mercador m on m.cod = i.codmer left join padmer p on p.cod = m.codpad "
                     "left join tamanho t on t.tam = m.codtam "
                     "where r.entsai = $1 and r.cod = $2 and i.cod is not null order by i.cod"),
      {entSai, cod});
  std::map<int, DiferencaRomaneio> agregado;
  for (int l = 0; l < r.Linhas(); ++l) {
    const int codMer = InteiroEm(r, l, 0);
    auto [it, novo] = agregado.try_emplace(codMer);
    if (novo) it->second = {codMer, TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4), TextoEm(r, l, 5), {}, {}, {}};
    it->second.quaEnt += DecimalEm(r, l, 1);   // the aggregate's quantity, whichever side
  }
  return agregado;
}

}  // namespace

int CriarRequisicao(const QString& entSai) {
  TransacaoGuarda t;
  const int cod = InserirCabecalhoReq(entSai, 1, QVariant(), true);
  t.Confirmar();
  return cod;
}

bool PodeAlterarRequisicao(int codReqMat) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select pen, dat from reqmat where cod = $1"), {codReqMat});
  if (r.Linhas() == 0) return true;
  if (!r.Nulo(0, 0) && InteiroEm(r, 0, 0) == 0) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Movimento já concluído"), 1, 1);
    return false;
  }
  const QDate data = QDate::fromString(TextoEm(r, 0, 1), Qt::ISODate);
  if (ValidarDataMovimento(QStringLiteral("ReqMat"), data)) return true;
  return VerificarPermissao(QStringLiteral("AltComDatAnt"), QStringLiteral("CadReqMat"),
                            QStringLiteral("Data da requisição é menor que a data atual."));
}

void MarcarUsuarioRequisicao(int codReqMat) {
  ExecutarMeu(QStringLiteral("update reqmat set codusu = $2 where cod = $1 and codusu is distinct from $2"),
              {codReqMat, Pg.gCodUsuario.trimmed().toInt()});
}

int InserirItensRequisicao(int codReqMat, const std::vector<QuantidadeRequisicao>& itens, const Decimal& val,
                           const QString& descricao, const QString& lote) {
  QString codigos, quantidades;
  for (const QuantidadeRequisicao& i : itens) {
    codigos += i.codMer + u'\t';
    quantidades += i.qua.TextoSimples() + u'\t';
  }
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    const bool saida = DirecaoSobBloqueioReq(codReqMat) == QLatin1String("S");
    if (saida && !VerificarPermissao(QStringLiteral("ReqEstNeg"), QStringLiteral("CadReqMat"))) ConferirEstoqueSaida(itens);
    const int ultimo = InserirItemMercadoria(QStringLiteral("ReqMat"), codReqMat, true, codigos, quantidades,
                                             val.TextoSimples(), QString(), QString(), QString(), QString(), descricao, lote);
    if (!ultimo) throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"), UltimaMensagemErro};
    t.Confirmar();
    return ultimo;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    if (r.titulo == QLatin1String("Estoque Insuficiente")) {
      UltimaMensagemErro = r.texto;
      ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
    }
    return 0;
  } catch (const std::exception& e) {
    return FalhaDesconhecidaReq(QStringLiteral("Erro ao inserir item"), QString(), e);
  }
}

bool ItemVeioDeReserva(int codItem) {
  if (!RegCli.Cadastro[EmpresaAtual].Producao) return false;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(coditeresmer, 0) from itereqma where cod = $1"), {codItem});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) > 0;
}

bool PerguntarVoltarReserva() { return PerguntarVoltarItemOrigem(kOrigemReserva); }

bool AlterarItemRequisicao(int codReqMat, int codItem, const QString& codMer, const Decimal& qua, const Decimal& val,
                           bool voltarReserva) {
  try {
    TransacaoGuarda t;
    const bool saida = DirecaoSobBloqueioReq(codReqMat) == QLatin1String("S");
    const std::unique_ptr<Consulta> item = ItemSobBloqueio(codReqMat, codItem, kItemSemDados);
    const QString antigo = item->FieldByName(QStringLiteral("codmer"))->AsString();
    const Decimal quaAntiga = item->FieldByName(QStringLiteral("qua"))->AsCurrency();
    if (antigo == codMer) {
      // One move of the difference: an input grows by new - old, an output by old - new.
      const Decimal d = saida ? quaAntiga - qua : qua - quaAntiga;
      if (d != Decimal()) MoverEstoqueReq(codMer, d < Decimal(), d < Decimal() ? -d : d);
    } else {
      BloquearLinhasEstoque({antigo.trimmed().toInt(), codMer.trimmed().toInt()});
      DevolverEstoqueReq(antigo, saida, quaAntiga);
      TomarEstoqueReq(codMer, saida, qua);
    }
    ExecutarMeu(QStringLiteral("update itereqma set codmer = $2, qua = $3, val = $4 where cod = $1"),
                {codItem, codMer, QVariant::fromValue(qua), QVariant::fromValue(val)});
    if (voltarReserva && qua < quaAntiga) VoltarReservaReq(codReqMat, *item, quaAntiga - qua);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecidaReq(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir||Mensagem:|"), e);
  }
}

bool ExcluirItemRequisicao(int codReqMat, int codItem, bool voltarReserva) {
  try {
    TransacaoGuarda t;
    const bool saida = DirecaoSobBloqueioReq(codReqMat) == QLatin1String("S");
    DesfazerItemReq(codReqMat, saida, codItem, voltarReserva, kItemSemDados);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecidaReq(QStringLiteral("Erro Desconhecido"),
                                QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), e);
  }
}

bool ExcluirRequisicao(int codReqMat, bool voltarReserva) {
  try {
    TransacaoGuarda t;
    const bool saida = DirecaoSobBloqueioReq(codReqMat) == QLatin1String("S");
    const ResultadoPg itens =
        ExecutarMeu(QStringLiteral("select cod from itereqma where codreqmat = $1 order by cod"), {codReqMat});
    BloquearEstoqueDoDocumento(QStringLiteral("itereqma"), QStringLiteral("codreqmat"), codReqMat);
    for (int l = 0; l < itens.Linhas(); ++l)
      DesfazerItemReq(codReqMat, saida, InteiroEm(itens, l, 0), voltarReserva,
                      {QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")});
    // The outputs imported into this input become importable again.
    ExecutarMeu(QStringLiteral("update reqmat set codreqmatdes = null where codreqmatdes = $1"), {codReqMat});
    ExecutarMeu(QStringLiteral("delete from reqmat where cod = $1"), {codReqMat});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecidaReq(QStringLiteral("Erro Desconhecido"),
                                QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), e);
  }
}

bool AplicarTabelaPrecoRequisicao(int codReqMat, const QString& tabela, const QString& percentual) {
  const Decimal fator = ConverterMoeda(percentual.trimmed().isEmpty() ? QStringLiteral("100") : percentual);
  const bool comTabela = !tabela.trimmed().isEmpty();
  try {
    TransacaoGuarda t;
    DirecaoSobBloqueioReq(codReqMat);
    const ResultadoPg itens = ExecutarMeu(
        comTabela ? QStringLiteral("select i.cod, t.valven from itereqma i join itetabpr t on t.codmer = i.codmer "
                                   "and t.codtabpre = $2 where i.codreqmat = $1 order by i.cod")
                  : QStringLiteral("select i.cod, m.valven from itereqma i join mercador m on m.cod = i.codmer "
                                   "where i.codreqmat = $1 order by i.cod"),
        comTabela ? QVariantList{codReqMat, ConverterInteiro(tabela)} : QVariantList{codReqMat});
    for (int l = 0; l < itens.Linhas(); ++l)
      ExecutarMeu(QStringLiteral("update itereqma set val = $2 where cod = $1"),
                  {InteiroEm(itens, l, 0), QVariant::fromValue(ArredondarValor(DecimalEm(itens, l, 1) * fator / Decimal(100)))});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecidaReq(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível Alterar||Mensagem:|"), e);
  }
}

QString SqlSaidasImportaveis() {
  return QStringLiteral(
      "select reqmat.cod, reqmat.dat, reqmat.codpedpro, max(mercador.codbar) codbar, sum(itereqma.qua) qua  "
      "from itereqma left join reqmat on itereqma.codreqmat=reqmat.cod  "
      "left join mercador on mercador.cod = itereqma.codmer  "
      "where reqmat.codreqmatdes is null and reqmat.entsai = 'S' and reqmat.codcat = 1  "
      "and mercador.codsecmer in (select cod from secmer where tip in (0,8)) "
      "group by reqmat.cod, reqmat.dat, reqmat.codpedpro");
}

int ImportarSaidaRequisicao(int codSaida) {
  try {
    TransacaoGuarda t;
    // Taken again under the output's lock: another workstation may have imported it meanwhile.
    const ResultadoPg saida = ExecutarMeu(
        QStringLiteral("select codpedpro, codreqmatdes from reqmat where cod = $1 and entsai = 'S' for update"), {codSaida});
    if (saida.Linhas() == 0 || !saida.Nulo(0, 1))
      throw RecusaSobBloqueio{QStringLiteral("Erro ao importar"), QStringLiteral("Requisição de saída já importada.")};
    const int nova = InserirCabecalhoReq(QStringLiteral("E"), QVariant(), saida.Nulo(0, 0) ? QVariant() : QVariant(InteiroEm(saida, 0, 0)), false);
    const ResultadoPg itens =
        ExecutarMeu(QStringLiteral("select codmer, qua from itereqma where codreqmat = $1 order by cod"), {codSaida});
    BloquearEstoqueDoDocumento(QStringLiteral("itereqma"), QStringLiteral("codreqmat"), codSaida);
    for (int l = 0; l < itens.Linhas(); ++l) {
      MoverEstoqueReq(TextoEm(itens, l, 0), false, DecimalEm(itens, l, 1));
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) values ($1, $2, $3)"),
                  {nova, InteiroEm(itens, l, 0), QVariant::fromValue(DecimalEm(itens, l, 1))});
    }
    ExecutarMeu(QStringLiteral("update reqmat set codreqmatdes = $2 where cod = $1"), {codSaida, nova});
    t.Confirmar();
    return nova;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return 0;
  } catch (const std::exception& e) {
    FalhaDesconhecidaReq(QStringLiteral("Erro ao importar"), QString(), e);
    return 0;
  }
}

std::vector<DiferencaRomaneio> ConferirRomaneios(int codEntrada, int codSaida) {
  std::map<int, DiferencaRomaneio> saidas = AgregarRomaneio(QStringLiteral("S"), codSaida);
  const std::map<int, DiferencaRomaneio> entradas = AgregarRomaneio(QStringLiteral("E"), codEntrada);
  std::vector<DiferencaRomaneio> linhas;
  for (const auto& [codMer, e] : entradas) {
    DiferencaRomaneio l = e;
    const auto s = saidas.find(codMer);
    l.quaSai = s == saidas.end() ? Decimal() : s->second.quaEnt;
    if (s != saidas.end()) saidas.erase(s);
    l.quaDif = l.quaEnt - l.quaSai;
    if (l.quaDif != Decimal()) linhas.push_back(l);
  }
  for (auto& [codMer, s] : saidas) {
    DiferencaRomaneio l = s;
    l.quaSai = s.quaEnt;
    l.quaEnt = Decimal();
    l.quaDif = -l.quaSai;
    linhas.push_back(l);
  }
  return linhas;
}
