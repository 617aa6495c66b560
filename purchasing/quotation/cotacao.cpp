#include "purchasing/quotation/cotacao.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <exception>
#include <optional>
#include <vector>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"

namespace {
QString ValUniCotacao(int n) { return QStringLiteral("ValUni") + QString::number(n); }
QString ValTotCotacao(int n) { return QStringLiteral("ValTot") + QString::number(n); }

void DeclararGradeCotacao(TabelaMemoria& t) {
  t.AdicionarCampo(QStringLiteral("Sel"), TFieldType::ftBoolean);
  t.AdicionarCampo(QStringLiteral("Mat"), TFieldType::ftString, 255);
  t.AdicionarCampo(QStringLiteral("codtam"), TFieldType::ftString, 5);
  t.AdicionarCampo(QStringLiteral("codpad"), TFieldType::ftString, 5);
  t.AdicionarCampo(QStringLiteral("uni"), TFieldType::ftString, 5);
  for (const char* c : {"qua", "QuaEst", "QuaCot", "ValTotMen"}) t.AdicionarCampo(QLatin1String(c), TFieldType::ftNumeric);
  t.AdicionarCampo(QStringLiteral("for"), TFieldType::ftString, 60);
  for (int n = 1; n <= kSlotsCotacao; ++n) t.AdicionarCampo(ValUniCotacao(n), TFieldType::ftNumeric);
  for (int n = 1; n <= kSlotsCotacao; ++n) t.AdicionarCampo(ValTotCotacao(n), TFieldType::ftNumeric);
  t.AdicionarCampo(QStringLiteral("ValSugReq"), TFieldType::ftNumeric);
  t.AdicionarCampo(QStringLiteral("ValUltCom"), TFieldType::ftNumeric);
  t.AdicionarCampo(QStringLiteral("Obs"), TFieldType::ftMemo);
  t.AdicionarCampo(QStringLiteral("CodMer"), TFieldType::ftInteger);
  t.AdicionarCampo(QStringLiteral("CodCenCus"), TFieldType::ftInteger);
  t.AdicionarCampo(QStringLiteral("Dat"), TFieldType::ftDate);
  t.AdicionarCampo(QStringLiteral("Cod"), TFieldType::ftInteger);
  t.AdicionarCampo(QStringLiteral("DesIte"), TFieldType::ftMemo);
  t.AdicionarCampo(QStringLiteral("CodIteCot"), TFieldType::ftInteger);
}

void DeclararFornecedoresCotacao(TabelaMemoria& t) {
  t.AdicionarCampo(QStringLiteral("Sel"), TFieldType::ftBoolean);
  t.AdicionarCampo(QStringLiteral("Cod"), TFieldType::ftInteger);
  t.AdicionarCampo(QStringLiteral("For"), TFieldType::ftString, 60);
  t.AdicionarCampo(QStringLiteral("Con"), TFieldType::ftString, 40);
  t.AdicionarCampo(QStringLiteral("Fon"), TFieldType::ftString, 15);
  t.AdicionarCampo(QStringLiteral("email"), TFieldType::ftString, 60);
  t.AdicionarCampo(QStringLiteral("CodFor"), TFieldType::ftInteger);
  t.AdicionarCampo(QStringLiteral("PerDes"), TFieldType::ftNumeric);
}

Decimal DecimalCotacao(const TDataSet& t, const QString& campo) { return t.FieldByName(campo)->AsCurrency(); }

int InteiroCotacao(const TDataSet& t, const char* campo) { return t.FieldByName(QLatin1String(campo))->AsInteger(); }

// The region code of a city; 0 for none or a city missing.
int RegiaoCidadeCotacao(const QString& sql, int cod) {
  return InteiroEm(ExecutarMeu(sql, {cod}), 0, 0);
}

bool CentroTemCidadeCotacao() {
  return Conexao && TemColuna(*Conexao, QStringLiteral("cencus"), QStringLiteral("codcid"));
}

int RegiaoCentroCotacao(int codCenCus) {
  return RegiaoCidadeCotacao(QStringLiteral("select coalesce((select cidade.codreg from cencus join cidade on "
                                            "cidade.cod = cencus.codcid where cencus.cod = $1), 0)"),
                             codCenCus);
}

int RegiaoFornecedorCotacao(int codFor) {
  return RegiaoCidadeCotacao(QStringLiteral("select coalesce((select cidade.codreg from forneced join cidade on "
                                            "cidade.cod = forneced.codcid where forneced.cod = $1), 0)"),
                             codFor);
}

struct FornecedorLido {
  int CodFor = 0;
  QString Fan, Fon, Email;
};

// One purchase item of the product's history, newest purchase first.
struct CompraHistorico {
  bool TemCompra = false;       // its purchase exists
  bool TemFornecedor = false;   // the purchase's supplier exists
  QDate Dat;
  Decimal Val;
  int Regiao = 0;
  FornecedorLido Fornecedor;
};

using HistoricosCotacao = QHash<int, std::vector<CompraHistorico>>;

// The purchase history of every product of the build in one read, each
// product's newest purchase first.
HistoricosCotacao LerHistoricosCotacao(const QList<int>& produtos) {
  HistoricosCotacao h;
  if (produtos.isEmpty()) return h;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itepeden.codmer, pedent.cod is not null, forneced.cod is not null, pedent.dat, itepeden.val, "
                     "coalesce(cidade.codreg, 0), coalesce(forneced.cod, 0), coalesce(forneced.fan, ''), "
                     "coalesce(forneced.fon, ''), coalesce(forneced.email, '') "
                     "from itepeden left join pedent on pedent.cod = itepeden.codped "
                     "left join forneced on forneced.cod = pedent.codfor "
                     "left join cidade on cidade.cod = forneced.codcid "
                     "where itepeden.codmer = any($1::integer[]) "
                     "order by itepeden.codmer, itepeden.codped desc, itepeden.cod desc"),
      {VetorPg(produtos)});
  for (int i = 0; i < r.Linhas(); ++i) {
    CompraHistorico c;
    c.TemCompra = r.Texto(i, 1) == QLatin1String("t");
    c.TemFornecedor = r.Texto(i, 2) == QLatin1String("t");
    c.Dat = QDate::fromString(r.Texto(i, 3), Qt::ISODate);
    c.Val = DecimalEm(r, i, 4);
    c.Regiao = InteiroEm(r, i, 5);
    c.Fornecedor = {InteiroEm(r, i, 6), TextoEm(r, i, 7), TextoEm(r, i, 8), TextoEm(r, i, 9)};
    h[InteiroEm(r, i, 0)].push_back(std::move(c));
  }
  return h;
}

// The price of each product's last purchase order item.
QHash<int, Decimal> UltimosPrecosOrdemCotacao(const QList<int>& produtos) {
  QHash<int, Decimal> precos;
  if (produtos.isEmpty()) return precos;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct on (codmer) codmer, val from iteordcom where codmer = any($1::integer[]) "
                     "order by codmer, codordcom desc, cod desc"),
      {VetorPg(produtos)});
  for (int i = 0; i < r.Linhas(); ++i) precos.insert(InteiroEm(r, i, 0), DecimalEm(r, i, 1));
  return precos;
}

// One requisition item read for the grid.
struct ItemRequisicaoLido {
  int CodIteCot = 0, CodCot = 0, CodMer = 0, CodCenCus = 0, EnvCot = 0;
  Decimal Qua, Val, EstAtu;
  QDate Dat, DatUltCot;
  QString Mat, Uni, CodPad, CodTam, Obs, DesIte;
};

std::vector<ItemRequisicaoLido> LerItensCotacao(const EscolhaCotacao& e, int codEst) {
  auto vetor = [](const QList<int>& l) { return l.isEmpty() ? QVariant() : QVariant(VetorPg(l)); };
  QString sql = QStringLiteral(
      "select itecot.cod, itecot.codcot, itecot.codmer, coalesce(cot.codcencus, 0), coalesce(itecot.envcot, 0), "
      "itecot.qua, itecot.val, iteest.estatu, cot.dat, mercador.datultcot, coalesce(mercador.mer, ''), "
      "coalesce(mercador.uni, ''), coalesce(mercador.codpad::text, ''), coalesce(mercador.codtam::text, ''), "
      "coalesce(itecot.obs, ''), coalesce(itecot.desite, '') "
      "from itecot left join cot on cot.cod = itecot.codcot "
      "left join mercador on mercador.cod = itecot.codmer "
      "left join iteest on iteest.codmer = mercador.cod "
      "where iteest.codest = $1 "
      "and ($2::integer[] is null or itecot.codcot = any($2::integer[])) "
      "and ($3::integer[] is null or itecot.codmer = any($3::integer[])) "
      "and ($4::integer[] is null or mercador.codsecmer = any($4::integer[])) ");
  if (e.Importando)
    sql += QStringLiteral("and itecot.envcot = 1 and (itecot.exdtet <> 1 or itecot.exdtet is null) and itecot.envreqcom <> 1 ");
  sql += QStringLiteral("order by itecot.codmer, itecot.cod");
  const ResultadoPg r = ExecutarMeu(sql, {codEst, vetor(e.Requisicoes), vetor(e.Produtos), vetor(e.Secoes)});
  std::vector<ItemRequisicaoLido> itens(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemRequisicaoLido& it = itens[i];
    it.CodIteCot = InteiroEm(r, i, 0), it.CodCot = InteiroEm(r, i, 1), it.CodMer = InteiroEm(r, i, 2);
    it.CodCenCus = InteiroEm(r, i, 3), it.EnvCot = InteiroEm(r, i, 4);
    it.Qua = DecimalEm(r, i, 5), it.Val = DecimalEm(r, i, 6), it.EstAtu = DecimalEm(r, i, 7);
    it.Dat = QDate::fromString(r.Texto(i, 8), Qt::ISODate), it.DatUltCot = QDate::fromString(r.Texto(i, 9), Qt::ISODate);
    it.Mat = TextoEm(r, i, 10), it.Uni = TextoEm(r, i, 11), it.CodPad = TextoEm(r, i, 12), it.CodTam = TextoEm(r, i, 13);
    it.Obs = TextoEm(r, i, 14), it.DesIte = TextoEm(r, i, 15);
  }
  return itens;
}

}  // namespace

bool MesmaRegiaoCotacao(int codFor, int codCenCus) {
  if (!CentroTemCidadeCotacao()) return true;
  return RegiaoFornecedorCotacao(codFor) == RegiaoCentroCotacao(codCenCus);
}

Cotacao::Cotacao(QObject* dono) {
  tCot = new TabelaMemoria(dono);
  tCot->setObjectName(QStringLiteral("tCot"));
  DeclararGradeCotacao(*tCot);
  tCot->SetIndexFieldNames(QStringLiteral("Mat"));
  tCot->Open();
  tFor = new TabelaMemoria(dono);
  tFor->setObjectName(QStringLiteral("tFor"));
  DeclararFornecedoresCotacao(*tFor);
  tFor->Open();
}

int Cotacao::SlotAtual() const {
  return tFor->IsEmpty() ? 0 : InteiroCotacao(*tFor, "Cod");
}

int Cotacao::QuantidadeFornecedores() const { return tFor->RecordCount(); }

int Cotacao::LocalizarFornecedor(int codFor) {
  return tFor->Locate(QStringLiteral("CodFor"), codFor) ? InteiroCotacao(*tFor, "Cod") : 0;
}

void Cotacao::MarcarTodos() {
  for (tCot->First(); !tCot->Eof(); tCot->Next()) {
    if (tCot->FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
    tCot->Edit();
    tCot->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
    tCot->Post();
  }
  tCot->First();
}

namespace {
struct EstadoMontagemCotacao {
  int UltimoSlot = 0;                  // the supplier last found or appended
  QHash<int, int> RegiaoCentro;        // by cost centre
  bool CentroTemCidade = true;
  HistoricosCotacao Historicos;
  QHash<int, Decimal> UltimasOrdens;
};

int SlotFornecedorCotacao(TabelaMemoria& tFor, const FornecedorLido& f) {
  if (tFor.Locate(QStringLiteral("CodFor"), f.CodFor)) {
    tFor.Edit();
  } else {
    const int slot = tFor.RecordCount() + 1;
    tFor.Append();
    tFor.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
    tFor.FieldByName(QStringLiteral("Cod"))->SetAsInteger(slot);
  }
  tFor.FieldByName(QStringLiteral("CodFor"))->SetAsInteger(f.CodFor);
  tFor.FieldByName(QStringLiteral("For"))->SetAsString(f.Fan.left(60));
  tFor.FieldByName(QStringLiteral("Fon"))->SetAsString(f.Fon.left(15));
  tFor.FieldByName(QStringLiteral("email"))->SetAsString(f.Email.left(60));
  tFor.Post();
  return tFor.FieldByName(QStringLiteral("Cod"))->AsInteger();
}

// The purchase history of a new row's product proposes its suppliers: the
// newest purchases first, those of suppliers outside the cost centre's
// region skipped, going back while the purchase is at least 30 days old and
// fewer than four were counted.  The supplier found last gets the price of
// its purchase in its column.
void HistoricoFornecedoresCotacao(TabelaMemoria& tCot, TabelaMemoria& tFor, EstadoMontagemCotacao& estado,
                                  const ItemRequisicaoLido& item, const QDate& hoje) {
  const std::vector<CompraHistorico> historico = estado.Historicos.value(item.CodMer);
  if (!estado.RegiaoCentro.contains(item.CodCenCus))
    estado.RegiaoCentro.insert(item.CodCenCus, estado.CentroTemCidade ? RegiaoCentroCotacao(item.CodCenCus) : 0);
  const int regiao = estado.RegiaoCentro.value(item.CodCenCus);
  const QDate limite = hoje.addDays(-30);
  int contadas = 0, slotAchado = 0;
  std::optional<Decimal> parada;
  Decimal precoAchado;
  for (const CompraHistorico& c : historico) {
    if (!c.TemCompra) break;
    parada = c.Val;
    ++contadas;
    if (c.TemFornecedor && estado.CentroTemCidade && c.Regiao != regiao) {
      --contadas;
      continue;
    }
    if (c.TemFornecedor) {
      slotAchado = estado.UltimoSlot = SlotFornecedorCotacao(tFor, c.Fornecedor);
      precoAchado = c.Val;
    }
    if (!(c.Dat.isValid() && c.Dat <= limite && contadas < 4)) break;
  }
  // Only the found supplier's own price goes under its name; without any
  // supplier listed the price stands in the first column.
  int coluna = 0;
  Decimal preco;
  if (slotAchado > 0) {
    coluna = slotAchado, preco = precoAchado;
  } else if (parada && tFor.IsEmpty()) {
    coluna = 1, preco = *parada;
  }
  if (coluna < 1 || coluna > kSlotsCotacao) return;
  tCot.FieldByName(ValUniCotacao(coluna))->SetAsCurrency(preco);
}

void NovaLinhaCotacao(TabelaMemoria& tCot, const ItemRequisicaoLido& it, const Decimal& ultimaOrdem) {
  tCot.Append();
  tCot.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
  tCot.FieldByName(QStringLiteral("Cod"))->SetAsInteger(it.CodCot);
  tCot.FieldByName(QStringLiteral("CodMer"))->SetAsInteger(it.CodMer);
  tCot.FieldByName(QStringLiteral("uni"))->SetAsString(it.Uni.left(5));
  tCot.FieldByName(QStringLiteral("QuaEst"))->SetAsCurrency(it.EstAtu);
  tCot.FieldByName(QStringLiteral("qua"))->SetAsCurrency(it.Qua);
  tCot.FieldByName(QStringLiteral("codpad"))->SetAsString(it.CodPad.left(5));
  tCot.FieldByName(QStringLiteral("codtam"))->SetAsString(it.CodTam.left(5));
  tCot.FieldByName(QStringLiteral("Mat"))->SetAsString(it.Mat.left(255));
  tCot.FieldByName(QStringLiteral("ValSugReq"))->SetAsCurrency(it.Val);
  tCot.FieldByName(QStringLiteral("ValUltCom"))->SetAsCurrency(ultimaOrdem);
  tCot.FieldByName(QStringLiteral("CodCenCus"))->SetAsInteger(it.CodCenCus);
  if (it.Dat.isValid()) tCot.FieldByName(QStringLiteral("Dat"))->SetValue(it.Dat);
  tCot.FieldByName(QStringLiteral("Obs"))->SetAsString(it.Obs);
  tCot.FieldByName(QStringLiteral("DesIte"))->SetAsString(it.DesIte);
  tCot.FieldByName(QStringLiteral("CodIteCot"))->SetAsInteger(it.CodIteCot);
  if (it.Qua > it.EstAtu)
    tCot.FieldByName(QStringLiteral("QuaCot"))->SetAsCurrency(it.EstAtu <= Decimal() ? it.Qua : it.Qua - it.EstAtu);
}

// Every listed supplier in slots 1 to 9 without a price for an item gets
// the price of its latest purchase of the product, when it ever sold it.
void PrecosUltimasComprasCotacao(TabelaMemoria& tCot, TabelaMemoria& tFor) {
  QList<int> produtos, fornecedores;
  QHash<int, int> slotDe;
  for (tFor.First(); !tFor.Eof(); tFor.Next()) {
    const int slot = InteiroCotacao(tFor, "Cod");
    if (slot < 1 || slot > kSlotsCotacao) continue;
    fornecedores << InteiroCotacao(tFor, "CodFor");
    slotDe.insert(fornecedores.last(), slot);
  }
  for (tCot.First(); !tCot.Eof(); tCot.Next()) produtos << InteiroCotacao(tCot, "CodMer");
  if (produtos.isEmpty() || fornecedores.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct on (itepeden.codmer, pedent.codfor) itepeden.codmer, pedent.codfor, itepeden.val "
                     "from itepeden join pedent on pedent.cod = itepeden.codped "
                     "where itepeden.codmer = any($1::integer[]) and pedent.codfor = any($2::integer[]) "
                     "order by itepeden.codmer, pedent.codfor, pedent.dat desc nulls last, itepeden.cod desc"),
      {VetorPg(produtos), VetorPg(fornecedores)});
  QHash<int, QList<std::pair<int, Decimal>>> precos;
  for (int i = 0; i < r.Linhas(); ++i) precos[InteiroEm(r, i, 0)].append({slotDe.value(InteiroEm(r, i, 1)), DecimalEm(r, i, 2)});
  for (tCot.First(); !tCot.Eof(); tCot.Next()) {
    const auto lista = precos.value(InteiroCotacao(tCot, "CodMer"));
    bool editando = false;
    for (const auto& [slot, val] : lista) {
      if (DecimalCotacao(tCot, ValUniCotacao(slot)) != Decimal()) continue;
      if (!editando) tCot.Edit(), editando = true;
      tCot.FieldByName(ValUniCotacao(slot))->SetAsCurrency(val);
    }
    if (editando) tCot.Post();
  }
}
}  // namespace

bool Cotacao::Montar(const EscolhaCotacao& escolha, int codEst, const QDate& hoje, QString& erro) {
  tCot->Esvaziar();
  EstadoMontagemCotacao estado;
  estado.CentroTemCidade = CentroTemCidadeCotacao();
  try {
    TransacaoGuarda t;
    const std::vector<ItemRequisicaoLido> itens = LerItensCotacao(escolha, codEst);
    QList<int> produtos;
    for (const ItemRequisicaoLido& it : itens)
      if (produtos.isEmpty() || produtos.last() != it.CodMer) produtos << it.CodMer;   // read in product order
    estado.Historicos = LerHistoricosCotacao(produtos);
    estado.UltimasOrdens = UltimosPrecosOrdemCotacao(produtos);
    QHash<QString, int> linhaDe;   // material in lower case -> its requisition item
    const QDate limite = hoje.addDays(-30);
    for (const ItemRequisicaoLido& it : itens) {
      if (it.EnvCot == 0 && it.DatUltCot.isValid() && it.DatUltCot < limite)
        ExecutarMeu(QStringLiteral("update itecot set envcot = 1, envreqcom = 0 where cod = $1"), {it.CodIteCot});
      const QString chave = it.Mat.toLower();
      if (linhaDe.contains(chave)) {
        tCot->Locate(QStringLiteral("CodIteCot"), linhaDe.value(chave));
        tCot->Edit();
        tCot->FieldByName(QStringLiteral("qua"))->SetAsCurrency(DecimalCotacao(*tCot, QStringLiteral("qua")) + it.Qua);
        tCot->Post();
        continue;
      }
      try {
        NovaLinhaCotacao(*tCot, it, estado.UltimasOrdens.value(it.CodMer));
        HistoricoFornecedoresCotacao(*tCot, *tFor, estado, it, hoje);
        tCot->Post();
      } catch (...) {
        if (tCot->Editando()) tCot->Cancel();
        throw;
      }
      linhaDe.insert(chave, it.CodIteCot);
    }
    PrecosUltimasComprasCotacao(*tCot, *tFor);
    MarcarTodos();
    t.Confirmar();
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    Recalcular();
    return false;
  }
  Recalcular();
  return true;
}

void Cotacao::Recalcular() {
  QMap<int, QString> nomes;   // slot -> supplier, in list order until a slot past 9
  for (tFor->First(); !tFor->Eof(); tFor->Next()) {
    const int slot = InteiroCotacao(*tFor, "Cod");
    if (slot > kSlotsCotacao) break;
    if (slot >= 1) nomes.insert(slot, tFor->FieldByName(QStringLiteral("For"))->AsString());
  }
  const Decimal minimo = Decimal::DeBruto(100);   // 0,01
  for (tCot->First(); !tCot->Eof(); tCot->Next()) {
    tCot->Edit();
    const Decimal qua = DecimalCotacao(*tCot, QStringLiteral("qua"));
    std::optional<Decimal> menor;
    QString vencedor;
    for (int n = 1; n <= kSlotsCotacao; ++n) {
      TField* total = tCot->FieldByName(ValTotCotacao(n));
      if (!nomes.contains(n)) {
        total->Clear();
        continue;
      }
      const Decimal v = DecimalCotacao(*tCot, ValUniCotacao(n)) * qua;
      total->SetAsCurrency(v);
      if (v > minimo && (!menor || v < *menor)) menor = v, vencedor = nomes.value(n);
    }
    if (menor)
      tCot->FieldByName(QStringLiteral("ValTotMen"))->SetAsCurrency(*menor);
    else
      tCot->FieldByName(QStringLiteral("ValTotMen"))->Clear();
    tCot->FieldByName(QStringLiteral("for"))->SetAsString(vencedor);
    tCot->Post();
  }
  tCot->First();
}

void Cotacao::ProporVencedor() {
  int vitorias[kSlotsCotacao + 1] = {};
  int linha = 0;
  for (tCot->First(); !tCot->Eof() && linha < 20; tCot->Next(), ++linha) {
    const QString nome = tCot->FieldByName(QStringLiteral("for"))->AsString();
    if (nome.isEmpty() || !tFor->Locate(QStringLiteral("For"), nome)) continue;
    const int slot = InteiroCotacao(*tFor, "Cod");
    if (slot >= 1 && slot <= kSlotsCotacao) ++vitorias[slot];
  }
  tCot->First();
  int melhor = 1;
  for (int s = 2; s <= kSlotsCotacao; ++s)
    if (vitorias[s] > vitorias[melhor]) melhor = s;
  if (!tFor->Locate(QStringLiteral("Cod"), melhor)) return;
  tFor->Edit();
  tFor->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
  tFor->Post();
}

Cotacao::ResultadoInsercao Cotacao::InserirFornecedor(int codFor, int codCenCus) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(fan, ''), coalesce(fon, ''), coalesce(email, '') from forneced where cod = $1"), {codFor});
  if (r.Linhas() == 0) return ResultadoInsercao::NaoEncontrado;
  if (!MesmaRegiaoCotacao(codFor, codCenCus)) return ResultadoInsercao::RegiaoDiferente;
  const int slot = SlotFornecedorCotacao(*tFor, {codFor, TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2)});
  Recalcular();
  // A supplier past the last price column takes part without prices.
  if (slot <= kSlotsCotacao) {
    for (tCot->First(); !tCot->Eof(); tCot->Next()) {
      const Decimal qua = DecimalCotacao(*tCot, QStringLiteral("qua"));
      const Decimal menor = DecimalCotacao(*tCot, QStringLiteral("ValTotMen"));
      tCot->Edit();
      tCot->FieldByName(ValUniCotacao(slot))->SetAsCurrency(qua == Decimal() ? Decimal() : (menor / qua).Arredondar(2));
      tCot->Post();
    }
  }
  MarcarTodos();
  Recalcular();
  return ResultadoInsercao::Inserido;
}

void Cotacao::ExcluirFornecedor(int slot) {
  const int antes = QuantidadeFornecedores();
  if (!tFor->Locate(QStringLiteral("Cod"), slot)) return;
  tFor->Delete();
  for (tFor->First(); !tFor->Eof(); tFor->Next()) {
    const int s = InteiroCotacao(*tFor, "Cod");
    if (s <= slot) continue;
    tFor->Edit();
    tFor->FieldByName(QStringLiteral("Cod"))->SetAsInteger(s - 1);
    tFor->Post();
  }
  // Every price column up to the last moves with its supplier.
  const int ultimo = std::min(antes, kSlotsCotacao);
  if (slot <= ultimo) {
    for (tCot->First(); !tCot->Eof(); tCot->Next()) {
      tCot->Edit();
      for (int i = slot; i < ultimo; ++i) tCot->FieldByName(ValUniCotacao(i))->SetValue(tCot->FieldByName(ValUniCotacao(i + 1))->Value());
      tCot->FieldByName(ValUniCotacao(ultimo))->Clear();
      tCot->Post();
    }
  }
  if (tCot->RecordCount() > 1) MarcarTodos();
  Recalcular();
  if (QuantidadeFornecedores() > 2) ProporVencedor();
}

void Cotacao::AplicarDesconto(const Decimal& p) {
  struct Escolhido {
    int CodFor, Slot;
  };
  QList<Escolhido> escolhidos;
  for (tFor->First(); !tFor->Eof(); tFor->Next())
    if (tFor->FieldByName(QStringLiteral("Sel"))->AsBoolean())
      escolhidos.append({InteiroCotacao(*tFor, "CodFor"), InteiroCotacao(*tFor, "Cod")});
  QList<int> itens;
  for (tCot->First(); !tCot->Eof(); tCot->Next()) itens << InteiroCotacao(*tCot, "CodIteCot");
  // The sending rows first, all in one transaction: the grid changes only
  // once they are written.
  {
    TransacaoGuarda t;
    for (const Escolhido& e : escolhidos) {
      // The item's latest sending and the supplier's row in it: both or neither.
      ExecutarMeu(QStringLiteral("with g as (select distinct on (coditecot) cod from itecotger "
                                 "where coditecot = any($1::integer[]) order by coditecot, cod desc), "
                                 "f as (update forcotger set perdes = $3 where codfor = $2 "
                                 "and coditecotger in (select cod from g) returning coditecotger) "
                                 "update itecotger set perdes = $3 where cod in (select coditecotger from f)"),
                  {VetorPg(itens), e.CodFor, QVariant::fromValue(p)});
    }
    t.Confirmar();
  }
  const Decimal cem(100);
  for (const Escolhido& e : escolhidos) {
    if (e.Slot >= 1 && e.Slot <= kSlotsCotacao) {
      for (tCot->First(); !tCot->Eof(); tCot->Next()) {
        const Decimal v = DecimalCotacao(*tCot, ValUniCotacao(e.Slot));
        tCot->Edit();
        tCot->FieldByName(ValUniCotacao(e.Slot))->SetAsCurrency(v - v * p / cem);
        tCot->Post();
      }
    }
    if (tFor->Locate(QStringLiteral("Cod"), e.Slot)) {
      tFor->Edit();
      tFor->FieldByName(QStringLiteral("PerDes"))->SetAsCurrency(p);
      tFor->Post();
    }
  }
  MarcarTodos();
  Recalcular();
}
