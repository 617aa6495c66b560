#include "masterdata/products/tamanhos_cores.h"

#include <QStringList>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "masterdata/products/ean13.h"

namespace {
// The column of mercador that holds the code.
QString ColunaCodigoVariante(CodigoVariante qual) {
  return qual == CodigoVariante::Tamanho ? QStringLiteral("codtam") : QStringLiteral("codpad");
}

bool VendaUsaCodigoVariante(const QString& referencia, CodigoVariante qual, const QString& codigo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select 1 from itepedsa i join mercador m on m.cod = i.codmer where m.codbar = $1 and coalesce(m.") +
          ColunaCodigoVariante(qual) + QStringLiteral(", '') = $2 limit 1"),
      {referencia, codigo});
  return r.Linhas() > 0;
}

bool ReferenciaTemCodigoVariante(const QString& referencia, CodigoVariante qual, const QString& codigo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select 1 from mercador where codbar = $1 and coalesce(") +
                                        ColunaCodigoVariante(qual) + QStringLiteral(", '') = $2 limit 1"),
                                    {referencia, codigo});
  return r.Linhas() > 0;
}

// The refusal of a changed code that a sale uses.
RecusaNaTransacao RecusaTrocaVariante(CodigoVariante qual, const QString& carregado, const QString& novo) {
  const bool tamanho = qual == CodigoVariante::Tamanho;
  return RecusaNaTransacao(
      (tamanho ? QStringLiteral("Não foi possível alterar o tamanho ") : QStringLiteral("Não foi possível alterar a cor ")) +
          carregado,
      (tamanho ? QStringLiteral("Você tentou alterar o tamanho ") : QStringLiteral("Você tentou alterar a cor ")) +
          carregado + QStringLiteral(" para ") + novo + QStringLiteral(" porém ") +
          (tamanho ? QStringLiteral("existe venda usando esse tamanho, se alterar vai afetar o que já foi "
                                    "feito, por isso esse tamanho está bloqueado")
                   : QStringLiteral("existe venda usando essa cor, se alterar vai afetar o que já foi "
                                    "feito, por isso essa cor está bloqueada")));
}

// One changed code: true when it must take its loaded code back.
bool TrocaRecusadaVariante(const QString& referencia, CodigoVariante qual, const QString& carregado,
                           const QString& novo) {
  if (VendaUsaCodigoVariante(referencia, qual, carregado)) {
    RecusaTrocaVariante(qual, carregado, novo).Mostrar();
    return true;
  }
  return ReferenciaTemCodigoVariante(referencia, qual, novo);
}

// The variants of the reference with that code.
std::vector<int> VariantesDoCodigo(const QString& referencia, CodigoVariante qual, const QString& codigo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 and coalesce(") +
                                        ColunaCodigoVariante(qual) + QStringLiteral(", '') = $2 order by cod"),
                                    {referencia, codigo});
  std::vector<int> cods;
  for (int i = 0; i < r.Linhas(); ++i) cods.push_back(InteiroEm(r, i, 0));
  return cods;
}

// The item tables whose rows are movements of a variant; a module that is
// off (or whose items do not name the product yet) has none.
bool VarianteComMovimento(const std::vector<int>& cods) {
  QStringList lista;
  for (int c : cods) lista << QString::number(c);
  const QString arranjo = u'{' + lista.join(u',') + u'}';
  for (const char* tabela : {"itepedsa", "itepeden", "itenotfis", "itevenco"}) {
    if (!ExisteColuna(QString::fromLatin1(tabela), QStringLiteral("codmer"))) continue;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select 1 from ") + QString::fromLatin1(tabela) +
                                          QStringLiteral(" where codmer = any($1::integer[]) limit 1"),
                                      {arranjo});
    if (r.Linhas()) return true;
  }
  return false;
}
}  // namespace

bool ConferirTrocaCodigos(const QString& referencia, std::vector<TamanhoVariante>& tamanhos,
                          std::vector<CorVariante>& cores) {
  bool voltou = false;
  if (referencia.isEmpty()) return false;
  for (TamanhoVariante& t : tamanhos)
    if (!t.CodTamCarregado.isEmpty() && t.CodTam != t.CodTamCarregado &&
        TrocaRecusadaVariante(referencia, CodigoVariante::Tamanho, t.CodTamCarregado, t.CodTam)) {
      t.CodTam = t.CodTamCarregado;
      voltou = true;
    }
  for (CorVariante& c : cores)
    if (!c.CodPadCarregado.isEmpty() && c.CodPad != c.CodPadCarregado &&
        TrocaRecusadaVariante(referencia, CodigoVariante::Cor, c.CodPadCarregado, c.CodPad)) {
      c.CodPad = c.CodPadCarregado;
      voltou = true;
    }
  return voltou;
}

void RecusarTrocaComVenda(const QString& referencia, const std::vector<TamanhoVariante>& tamanhos,
                          const std::vector<CorVariante>& cores) {
  if (referencia.isEmpty()) return;
  for (const TamanhoVariante& t : tamanhos)
    if (!t.CodTamCarregado.isEmpty() && t.CodTam != t.CodTamCarregado &&
        VendaUsaCodigoVariante(referencia, CodigoVariante::Tamanho, t.CodTamCarregado))
      throw RecusaTrocaVariante(CodigoVariante::Tamanho, t.CodTamCarregado, t.CodTam);
  for (const CorVariante& c : cores)
    if (!c.CodPadCarregado.isEmpty() && c.CodPad != c.CodPadCarregado &&
        VendaUsaCodigoVariante(referencia, CodigoVariante::Cor, c.CodPadCarregado))
      throw RecusaTrocaVariante(CodigoVariante::Cor, c.CodPadCarregado, c.CodPad);
}

bool ExcluirCodigoReferencia(const QString& referencia, CodigoVariante qual, const QString& codigo) {
  const bool tamanho = qual == CodigoVariante::Tamanho;
  const std::vector<int> cods = VariantesDoCodigo(referencia, qual, codigo);
  bool excluiu = false;
  if (!cods.empty() && VarianteComMovimento(cods)) {
    ExibirMensagem(QStringLiteral("Não pode excluir"),
                   tamanho ? QStringLiteral("Existe movimentos com esse tamanho") : QStringLiteral("Existe movimentos com essa cor"),
                   1, 1);
  } else if (!cods.empty() &&
             ExibirMensagem(tamanho ? QStringLiteral("Excluindo Tamanho") : QStringLiteral("Excluindo Cor"),
                            QStringLiteral("Confirma?"), 2, 2) == 1) {
    TransacaoGuarda transacao;
    for (int cod : cods) {
      ExecutarMeu(QStringLiteral("delete from itetabpr where codmer = $1"), {cod});
      ExecutarMeu(QStringLiteral("delete from iteest where codmer = $1"), {cod});
      ExecutarMeu(QStringLiteral("delete from mercador where cod = $1"), {cod});
    }
    transacao.Confirmar();
    excluiu = true;
  }
  RenumerarReferencia(referencia);
  return excluiu;
}

void RenumerarReferencia(const QString& referencia) {
  ExecutarMeu(QStringLiteral(
                  "update mercador set ativo = 1, filtro = case when cod = (select cod from mercador where codbar = $1 "
                  "order by coalesce(codpad, ''), coalesce(codtam, ''), cod limit 1) then 0 else 1 end where codbar = $1"),
              {referencia});
}

int PreencherEan13() {
  if (ExibirMensagem(QStringLiteral("Preencher Ean13"),
                     QStringLiteral("Essa rotina ira preencher o campo Ean13 das referências que estão com esse campo em "
                                    "branco.|Deseja Continuar?"),
                     2, 2) != 1)
    return 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codbar from mercador where codean is null or trim(codean) = '' order by cod"));
  // The references that make no code are told after the commit, so no
  // transaction waits on a person.
  QStringList semCodigo;
  int preenchidas = 0;
  {
    TransacaoGuarda transacao;
    for (int i = 0; i < r.Linhas(); ++i) {
      const QString referencia = TextoEm(r, i, 1);
      const std::optional<QString> ean = Ean13DaReferencia(referencia);
      if (!ean) {
        semCodigo << referencia;
        continue;
      }
      ExecutarMeu(QStringLiteral("update mercador set codean = $1 where cod = $2"), {*ean, InteiroEm(r, i, 0)});
      ++preenchidas;
    }
    transacao.Confirmar();
  }
  for (const QString& referencia : semCodigo)
    ExibirMensagem(QStringLiteral("Erro ao gerar Ean13"),
                   QStringLiteral("Verifique se o código referência é um número e tente novamente.|Referência:") +
                       referencia,
                   4, 1);
  return preenchidas;
}

bool ReferenciaTemComposicaoPorVariante(const QString& referencia) {
  for (const char* tabela : {"commerpad", "commertam"}) {
    if (!ExisteTabela(QString::fromLatin1(tabela))) continue;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select 1 from ") + QString::fromLatin1(tabela) +
                                          QStringLiteral(" where codmermas in (select cod from mercador where codbar = $1) "
                                                         "limit 1"),
                                      {referencia});
    if (r.Linhas()) return true;
  }
  return false;
}

namespace {
QString UltimaReferenciaSecao(int secao) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codbar from mercador where codsecmer = $1 group by codbar order by max(cod) desc limit 1"),
      {secao});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}
}  // namespace

std::vector<TamanhoEmprestado> TamanhosUltimaReferenciaSecao(int secao) {
  const QString referencia = UltimaReferenciaSecao(secao);
  if (referencia.isEmpty()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct m.codtam, m.gra, t.ord from mercador m left join tamanho t on t.tam = m.codtam"
                     " where m.codbar = $1 and coalesce(m.codtam, '') <> '' order by t.ord, m.codtam"),
      {referencia});
  std::vector<TamanhoEmprestado> tamanhos;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString tam = TextoEm(r, i, 0).trimmed();
    // One row per size: a size in two grades keeps its first.
    if (std::any_of(tamanhos.begin(), tamanhos.end(), [&](const TamanhoEmprestado& t) { return t.CodTam == tam; }))
      continue;
    tamanhos.push_back({tam, r.Nulo(i, 1) ? QVariant() : QVariant(InteiroEm(r, i, 1)),
                        r.Nulo(i, 2) ? QVariant() : QVariant(InteiroEm(r, i, 2))});
  }
  return tamanhos;
}

QStringList CoresUltimaReferenciaSecao(int secao) {
  const QString referencia = UltimaReferenciaSecao(secao);
  if (referencia.isEmpty()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct trim(codpad) from mercador where codbar = $1 and coalesce(codpad, '') <> ''"
                     " order by 1"),
      {referencia});
  QStringList cores;
  for (int i = 0; i < r.Linhas(); ++i) cores << TextoEm(r, i, 0);
  return cores;
}
