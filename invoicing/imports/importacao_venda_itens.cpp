// The items of an imported note: each from its product, with its tax rows
// (computed, or as the purchase's answer lists them), its fiscal stock and
// its share of the net value.
#include <QStringList>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/valor_campo.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/valor.h"
#include "foundation/geral/banco.h"
#include "invoicing/form/estoque_fiscal.h"
#include "invoicing/imports/importacao_nota_venda.h"

namespace {
Decimal DecimalDoItemImportado(const LinhaRespostaVenda& l, const char* nome) {
  return LerValorCampo(l.Valor(QLatin1String(nome)).trimmed()).value_or(Decimal());
}

// Copies a product column into an item column when both exist.
void CopiarDoProduto(TDataSet& item, const char* campoItem, const TDataSet& produto, const char* campoProduto) {
  TField* destino = item.FindField(QLatin1String(campoItem));
  const TField* origem = produto.FindField(QLatin1String(campoProduto));
  if (!destino || !origem || origem->IsNull()) return;
  destino->SetAsString(origem->AsString().trimmed());
}

Decimal DecimalDoProduto(const TDataSet& produto, const char* campo) {
  const TField* f = produto.FindField(QLatin1String(campo));
  return f && !f->IsNull() ? f->AsCurrency() : Decimal();
}

// A field's value in the server's text form, for a bound parameter.
QVariant TextoOuNuloDoItem(const TField& f) {
  const Valor v = ValorDeVariant(f.Value());
  return v ? QVariant(*v) : QVariant();
}

// The item's remark: the product's, the size, the colour and the line's text.
QString ObservacaoItemImportado(const TDataSet& produto, const LinhaRespostaVenda& l) {
  QString obs;
  if (const TField* f = produto.FindField(QStringLiteral("Obs"))) obs = f->AsString();
  const auto temChave = [&l](const char* nome) {
    for (const auto& [item, valor] : l.itens)
      if (item.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  if (temChave("CodTam")) obs += QStringLiteral(" Tamanho: ") + l.Valor(QStringLiteral("CodTam")) + u' ';
  if (temChave("CodPad")) obs += u' ' + l.Valor(QStringLiteral("PadMer")) + u' ';
  return obs + l.Valor(QStringLiteral("Des"));
}
}  // namespace

void ImportacaoNotaVenda::LinhasItens() {
  auto itens = std::make_unique<TabelaMemoria>();
  itens->SetConnection(Conexao);
  if (const auto info = LerTabela(*Conexao, QStringLiteral("itenotfi")))
    for (const ColunaCatalogo& c : info->colunas) itens->AdicionarCampo(c.nome, TipoDoOid(c.tipo));
  itens->Open();
  itens_ = std::move(itens);
  LerProdutosDosItens();
  leituras_ = NovasLeiturasImpostos();
  while (AtualE({"ITEPEDSA", "ITEPEDEN", "ITEDEVCO"})) Item();
}

void ImportacaoNotaVenda::Item() {
  const LinhaRespostaVenda linha = *Atual();
  const QString codMer = linha.Valor(QStringLiteral("CodMer")).trimmed();
  TDataSet& produto = *produtos_;
  if (codMer.isEmpty() || !produto.Locate(QStringLiteral("cod"), codMer.toLongLong()))
    Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Produto ") + codMer + QStringLiteral(" não encontrado."));
  const Decimal qua = DecimalDoItemImportado(linha, "QuaVen");
  const Decimal valor = DecimalDoItemImportado(linha, "ValVen");
  TDataSet& it = *itens_;
  it.Append();
  it.FieldByName(QStringLiteral("CodNotFis"))->SetAsInteger(numero_);
  it.FieldByName(QStringLiteral("cNotFis"))->SetAsInteger(c_);
  it.FieldByName(QStringLiteral("CodMer"))->SetAsInteger(produto.FieldByName(QStringLiteral("Cod"))->AsInteger());
  for (const char* campo : {"CodBar", "Mer", "Ncm", "Vol", "CodClaFis", "CodOriMer", "CodSer", "CodAnp"})
    CopiarDoProduto(it, campo, produto, campo);
  CopiarDoProduto(it, "Cf", produto, "CodFis");
  CopiarDoProduto(it, "ValCus", produto, "ValCusFis");
  const QString uni = produto.FieldByName(QStringLiteral("Uni"))->AsString().trimmed();
  it.FieldByName(QStringLiteral("Uni"))->SetAsString(uni.isEmpty() ? QStringLiteral("UN") : uni);
  it.FieldByName(QStringLiteral("Qua"))->SetAsCurrency(qua);
  it.FieldByName(QStringLiteral("ValVen"))->SetAsCurrency(valor);
  it.FieldByName(QStringLiteral("PesLiq"))->SetAsCurrency(DecimalDoProduto(produto, "PesLiq") * qua);
  it.FieldByName(QStringLiteral("PesBru"))->SetAsCurrency(DecimalDoProduto(produto, "PesBru") * qua);
  CopiarDoProduto(it, "CodTriIcm", produto, crt_ == QLatin1String("1") ? "CodSitOpeSimNac" : "CodTriIcm");
  if (it.FindField(QStringLiteral("Obs")))
    it.FieldByName(QStringLiteral("Obs"))->SetAsString(ObservacaoItemImportado(produto, linha));
  const QString claFis = produto.FieldByName(QStringLiteral("CodClaFis"))->AsString().trimmed();
  const QVariant tributacao = TributacaoDaClassificacao(claFis);
  if (!tributacao.isNull()) it.FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(tributacao.toInt());
  if (f_.vModNotFis == QLatin1String("65")) it.FieldByName(QStringLiteral("cfo"))->SetAsString(codCfo_);
  const int item = GravarItem();
  totalItens_ += (qua * valor).Arredondar(2);

  ItemImposto imp;
  imp.Cfop = codCfo_;
  imp.Uf = cidade_.uf.trimmed();
  imp.ClaFis = claFis;
  imp.TipCliFat = parte_.codTipCliFat;
  imp.CodIte = QString::number(item);
  imp.Quantidade = qua;
  imp.ValorUnitario = valor;
  imp.DescontoUnitario = DescontoUnitario(valor);
  imp.AliquotaIpi = DecimalDoProduto(produto, "PorIpi");
  imp.Tipo = QStringLiteral("NOTFIS");
  imp.Itens = &it;
  imp.ItemNovo = true;
  Decimal a;
  const QString cfoGravado = it.FieldByName(QStringLiteral("cfo"))->AsString();
  const QString triGravada = it.FieldByName(QStringLiteral("CodTriIcm"))->AsString();
  const bool impostos = GerarImpostosItem(imp, a, leituras_.get());
  GravarMarcasDoItem(item, cfoGravado, triGravada);
  if (!impostos) throw RecusaImportacao{};
  const bool compra = linha.chave == QLatin1String("ITEPEDEN");
  if (compra) {
    LerLinha();
    if (AtualE({"IMPPEDEN"})) a = ImpostosDigitados(item);
  }
  EstoqueFiscalItem(produto.FieldByName(QStringLiteral("Cod"))->AsInteger(), qua);
  if (a != Decimal()) valLiq_ += a;
  if (!compra) LerLinha();
}

// The products the item lines name, from here to the end of the answer.
void ImportacaoNotaVenda::LerProdutosDosItens() {
  QStringList codigos;
  for (size_t i = proxima_ ? proxima_ - 1 : 0; i < linhas_.size(); ++i) {
    const LinhaRespostaVenda& l = linhas_[i];
    if (l.chave != QLatin1String("ITEPEDSA") && l.chave != QLatin1String("ITEPEDEN") &&
        l.chave != QLatin1String("ITEDEVCO"))
      continue;
    bool numero = false;
    const qlonglong cod = l.Valor(QStringLiteral("CodMer")).trimmed().toLongLong(&numero);
    if (numero) codigos << QString::number(cod);
  }
  auto produtos = std::make_unique<Consulta>();
  produtos->SetConnection(Conexao);
  produtos->SQL << QStringLiteral("select * from mercador where cod = any(:cods::bigint[]) order by cod");
  produtos->SetParam(QStringLiteral("cods"), QStringLiteral("{") + codigos.join(u',') + u'}');
  produtos->Open();
  produtos_ = std::move(produtos);
}

// Writes the item being appended with the columns it was given and posts
// it in memory with the key the database gave it.
int ImportacaoNotaVenda::GravarItem() {
  TDataSet& it = *itens_;
  QStringList colunas, marcas;
  QVariantList valores;
  for (const auto& f : it.Fields()) {
    const Valor valor = f->Calculated() ? Valor() : ValorDeVariant(f->Value());
    if (!valor) continue;
    colunas << QStringLiteral("\"%1\"").arg(f->FieldName().toLower());
    valores << *valor;
    marcas << QStringLiteral("$%1").arg(valores.size());
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("insert into itenotfi (") + colunas.join(QStringLiteral(", ")) +
                                        QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) +
                                        QStringLiteral(") returning cod"),
                                    valores);
  const int item = InteiroEm(r, 0, 0);
  it.FieldByName(QStringLiteral("Cod"))->SetAsInteger(item);
  it.Post();
  return item;
}

// The tax routine marks the item (in memory) with the CFOP and ICMS
// situation it chose; only a change reaches the database.
void ImportacaoNotaVenda::GravarMarcasDoItem(int item, const QString& cfo, const QString& codTriIcm) {
  const TField* novoCfo = itens_->FieldByName(QStringLiteral("cfo"));
  const TField* novaTri = itens_->FieldByName(QStringLiteral("CodTriIcm"));
  if (novoCfo->AsString() == cfo && novaTri->AsString() == codTriIcm) return;
  ExecutarMeu(QStringLiteral("update itenotfi set cfo = $2, codtriicm = $3 where cod = $1"),
              {item, TextoOuNuloDoItem(*novoCfo), TextoOuNuloDoItem(*novaTri)});
}

Decimal ImportacaoNotaVenda::DescontoUnitario(const Decimal& valor) const {
  for (const QChar marca : QStringLiteral("+#*$@"))
    if (codPed_.contains(marca)) return Decimal();
  if (valBru_ <= Decimal()) return Decimal();
  const Decimal p = (valBru_ - valLiq_) * Decimal(100) / valBru_;
  return valor * p / Decimal(100);
}

// The purchase's own tax lines replace the computed rows; "C" taxes add to
// the net value.
Decimal ImportacaoNotaVenda::ImpostosDigitados(int item) {
  ExecutarMeu(QStringLiteral("delete from impnf where coditenotfis = $1"), {item});
  Decimal a;
  for (; AtualE({"IMPPEDEN"}); LerLinha()) {
    const LinhaRespostaVenda& l = *Atual();
    const int codImp = l.Valor(QStringLiteral("CodImp")).trimmed().toInt();
    const Decimal valImp = DecimalDoItemImportado(l, "ValImp");
    const QString sitTri = l.Valor(QStringLiteral("CodSitTri")).trimmed();
    ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                               "values ($1, $2, $3, $4, $5, $6, $7::integer)"),
                {item, codImp, DecimalDoItemImportado(l, "BasCal").TextoSimples(),
                 l.Valor(QStringLiteral("PorBasCal")).trimmed(), DecimalDoItemImportado(l, "Ali").TextoSimples(),
                 valImp.TextoSimples(), sitTri.isEmpty() ? QVariant() : QVariant(sitTri)});
    const ResultadoPg ope = ExecutarMeu(QStringLiteral("select coalesce(ope, '') from imposto where cod = $1"), {codImp});
    if (ope.Linhas() > 0 && TextoEm(ope, 0, 0).trimmed() == QLatin1String("C")) a += valImp;
  }
  return a;
}

// The fiscal stock by the item's own CFOP, else the note's.  The older
// form lets an item's own CFOP set the note's direction.
void ImportacaoNotaVenda::EstoqueFiscalItem(int codMer, const Decimal& qua) {
  const QString cfoItem = itens_->FieldByName(QStringLiteral("cfo"))->AsString().trimmed();
  const std::optional<int> tipMovFis = TipoMovimentoFiscal(cfoItem.isEmpty() ? codCfo_ : cfoItem);
  if (!tipMovFis) return;
  if (f_.antiga && !cfoItem.isEmpty() && (ent_ == 0 || ent_ == 1)) ent_ = *tipMovFis == 1 ? 1 : 0;
  if (*tipMovFis == 0) return;
  if (!temEstFis_) temEstFis_ = ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis"));
  // The product was just read in this transaction.  The move tells its own
  // failures; the note goes on.
  if (*temEstFis_) EstoqueProdutoConhecido(codMer, qua, ent_ != 1);
}

// The ICMS situation the classification takes under the note's CFOP (null:
// none, or no such table).
QVariant ImportacaoNotaVenda::TributacaoDaClassificacao(const QString& claFis) {
  if (!temTriIcmCf_) temTriIcmCf_ = ExisteTabela(QStringLiteral("triicmcf"));
  if (!*temTriIcmCf_) return {};
  const auto achada = triIcmCf_.find(claFis);
  if (achada != triIcmCf_.end()) return achada->second;
  const ResultadoPg tri = ExecutarMeu(
      QStringLiteral("select codtriicm from triicmcf where trim(codclafis) = $1 and trim(codcfo) = $2 limit 1"),
      {claFis, codCfo_});
  const QVariant valor = tri.Linhas() > 0 && !tri.Nulo(0, 0) ? QVariant(InteiroEm(tri, 0, 0)) : QVariant();
  return triIcmCf_[claFis] = valor;
}

// The CFOP's fiscal stock kind; none when the CFOP is not registered.
std::optional<int> ImportacaoNotaVenda::TipoMovimentoFiscal(const QString& cfo) {
  const auto achado = tipMovFis_.find(cfo);
  if (achado != tipMovFis_.end()) return achado->second;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(tipmovfis, 0) from cfo where trim(cfo) = $1"), {cfo});
  return tipMovFis_[cfo] = r.Linhas() > 0 ? std::optional<int>(InteiroEm(r, 0, 0)) : std::nullopt;
}
