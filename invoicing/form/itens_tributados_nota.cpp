#include "invoicing/form/itens_tributados_nota.h"

#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"

namespace {
// The item's quantity, unit value and unit discount, in the order read.
const char* const ValoresItemTributado[] = {"Qua", "ValVen", "ValDes"};

std::optional<QString> ValorItemTributado(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return std::nullopt;
  return r.Texto(linha, coluna).trimmed();
}
}  // namespace

ItensTributadosNota::ItensTributadosNota(int c) : itens_(std::make_unique<TabelaMemoria>()) {
  itens_->AdicionarCampo(QStringLiteral("cod"), TFieldType::ftInteger);
  itens_->AdicionarCampo(QStringLiteral("cNotFis"), TFieldType::ftInteger);
  for (const char* valor : ValoresItemTributado) itens_->AdicionarCampo(QLatin1String(valor), TFieldType::ftNumeric);
  itens_->AdicionarCampo(QStringLiteral("CFO"), TFieldType::ftString);
  itens_->AdicionarCampo(QStringLiteral("CodTriIcm"), TFieldType::ftInteger);
  itens_->Open();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, cnotfis, coalesce(qua, 0), coalesce(valven, 0), coalesce(valdes, 0), cfo, codtriicm "
                     "from itenotfi where cnotfis = $1 order by cod"),
      {c});
  for (int i = 0; i < r.Linhas(); ++i) {
    const Escolha lida{InteiroEm(r, i, 0), ValorItemTributado(r, i, 5), ValorItemTributado(r, i, 6)};
    itens_->Append();
    itens_->FieldByName(QStringLiteral("cod"))->SetAsInteger(lida.cod);
    itens_->FieldByName(QStringLiteral("cNotFis"))->SetAsInteger(InteiroEm(r, i, 1));
    for (int v = 0; v < 3; ++v)
      itens_->FieldByName(QLatin1String(ValoresItemTributado[v]))->SetAsCurrency(DecimalEm(r, i, 2 + v));
    if (lida.cfo) itens_->FieldByName(QStringLiteral("CFO"))->SetAsString(*lida.cfo);
    if (lida.codTriIcm) itens_->FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(lida.codTriIcm->toInt());
    itens_->Post();
    lidas_.push_back(lida);
  }
  itens_->First();
}

ItensTributadosNota::~ItensTributadosNota() = default;

std::optional<QString> ItensTributadosNota::Atual(const char* campo) const {
  const TField* f = itens_->FieldByName(QLatin1String(campo));
  if (f->IsNull()) return std::nullopt;
  return f->AsString().trimmed();
}

void ItensTributadosNota::Gravar() {
  QStringList codigos;
  std::vector<std::optional<QString>> cfos, situacoes;
  int linha = 0;
  for (itens_->First(); !itens_->Eof(); itens_->Next(), ++linha) {
    const Escolha& lida = lidas_[static_cast<size_t>(linha)];
    const std::optional<QString> cfo = Atual("CFO"), situacao = Atual("CodTriIcm");
    if (cfo == lida.cfo && situacao == lida.codTriIcm) continue;
    codigos << QString::number(lida.cod);
    cfos.push_back(cfo);
    situacoes.push_back(situacao);
  }
  if (codigos.isEmpty()) return;
  ExecutarMeu(QStringLiteral("update itenotfi i set cfo = n.cfo, codtriicm = n.codtriicm from unnest($1::integer[], "
                             "$2::text[], $3::integer[]) as n(cod, cfo, codtriicm) where i.cod = n.cod"),
              {VetorPg(codigos), VetorTextosPg(cfos), VetorTextosPg(situacoes)});
}
