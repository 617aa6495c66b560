#include "masterdata/products/conferencia_produto.h"

#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/cadmer_apoio.h"
#include "masterdata/products/opcoes_produto.h"

using namespace cadmer_apoio;

namespace {
struct CodigoFiscalProduto {
  const char* campo;
  const char* tabela;   // a name of this list, never typed by the user
  const char* mensagem;
};

const CodigoFiscalProduto kCodigosFiscaisProduto[] = {
    {"CodOriMer", "orimer", "O campo Origem está incorreto"},
    {"CodSitOpeSimNac", "sitopesimnac", "O campo CSOSN está incorreto"},
    {"CodTriIcm", "triicm", "O campo TribICMS está incorreto"},
};

int DigitosNcm(const QString& texto) {
  int n = 0;
  for (QChar c : texto)
    if (c.isDigit()) ++n;
  return n;
}
}  // namespace

void ExigirCamposProduto(const TDataSet& p) {
  for (const char* nome : {"CodBar", "Mer", "CodSecMer"}) {
    const TField* f = p.FindField(QString::fromLatin1(nome));
    if (!f || !f->AsString().trimmed().isEmpty()) continue;
    const QString legenda = f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
    throw EDatabaseError(EDatabaseError::Tipo::CampoObrigatorio,
                         QStringLiteral("O campo '%1' deve ser preenchido").arg(legenda), QString(), f->FieldName());
  }
}

QString TextoSecaoNaoCadastrada(int codSecMer) {
  return QStringLiteral("A seção %1 não está cadastrada em Seção de Mercadorias/Insumos.").arg(codSecMer);
}

bool FirmarSecaoProduto(int codSecMer) {
  if (!SecaoAceitaProduto(codSecMer))
    throw RecusaNaTransacao(QStringLiteral("Não pode confirmar"), TextoSecaoNaoCadastrada(codSecMer));
  return LancarSecaoPadraoProduto(codSecMer);
}

void ConferirSecaoProduto(const TDataSet& p) {
  const TField* f = p.FindField(QStringLiteral("CodSecMer"));
  if (!f || f->AsString().trimmed().isEmpty()) return;
  if (!SecaoAceitaProduto(f->AsInteger()))
    RecusarCadMer(QStringLiteral("Não pode confirmar"), TextoSecaoNaoCadastrada(f->AsInteger()));
}

void ConferirCodigosFiscaisProduto(const TDataSet& p) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  for (const CodigoFiscalProduto& c : kCodigosFiscaisProduto) {
    const TField* f = p.FindField(QString::fromLatin1(c.campo));
    if (!f || f->AsString().trimmed().isEmpty()) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select 1 from %1 where cod = $1 limit 1").arg(QLatin1String(c.tabela)), {f->AsInteger()});
    if (!r.Linhas()) RecusarCadMer(QStringLiteral("Não pode confirmar"), QString::fromUtf8(c.mensagem));
  }
}

void ConferirDigitosNcm(const TField& ncm) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  const int digitos = DigitosNcm(ncm.AsString());
  if (digitos == 0 || digitos >= 8) return;
  ExibirMensagem(QStringLiteral("NCM Incorreto"), QStringLiteral("Favor conferir o NCM pois ele precisa ter 8 dígitos"),
                 4, 1);
  AbandonarCadMer();
}

void ConferirDescricaoFornecedor(const TDataSet& p, const QString& referencia) {
  if (!OpcaoInstalacaoProduto(QStringLiteral("DesForUnica"))) return;
  const QString descricao = TextoCampoCadMer(p, "DesFor");
  if (descricao.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codbar from mercador where trim(desfor) = $1 and codbar <> $2 limit 1"),
      {descricao, referencia});
  if (r.Linhas())
    RecusarCadMer(QStringLiteral("Não pode alterar"),
                  QStringLiteral("Descriçao de fornecedor está na referência ") + TextoEm(r, 0, 0).trimmed());
}
