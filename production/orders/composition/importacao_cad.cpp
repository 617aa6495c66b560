#include "production/orders/composition/importacao_cad.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "production/orders/composition/composicao.h"

namespace composicao {

const QString EstruturaIncorretaCad = QStringLiteral(
    "Arquivo com estrutura incorreta. O arquivo a ser importado deverá conter os campos abaixo:|Código|Nível|"
    "Componente|Processo|Comprimento|Largura|Total");

namespace {
enum CampoCad { cCodigo, cNivel, cComponente, cProcesso, cComprimento, cLargura, cTotal, CamposCad };
}  // namespace

QString DecodificarArquivoCad(const QByteArray& bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString texto = utf8.decode(bytes);
  if (!utf8.hasError()) return texto;
  QStringDecoder windows("windows-1252");
  return windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes);
}

ArquivoCad LerArquivoCad(const QString& conteudo) {
  ArquivoCad arquivo;
  QStringList linhas = conteudo.split(u'\n');
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();  // the final line end
  for (int n = 1; n < linhas.size(); ++n) {
    QString linha = linhas[n];
    if (linha.endsWith(u'\r')) linha.chop(1);
    QStringList campos = linha.split(u'\t');
    while (campos.size() < CamposCad) campos << QString();
    for (int c : {cCodigo, cNivel, cComponente, cComprimento, cLargura, cTotal})
      if (campos[c].trimmed().isEmpty()) {
        arquivo.linhas.clear();
        arquivo.erro = EstruturaIncorretaCad;
        return arquivo;
      }
    LinhaCad l{campos[cCodigo].trimmed(), campos[cComponente].trimmed(), campos[cTotal].trimmed()};
    if (!LerReal(l.total, SeparadorDecimalAtual(), l.quantidade)) {
      arquivo.linhas.clear();
      arquivo.erro = QLatin1Char('\'') + l.total + QStringLiteral("' não é um valor real válido.");
      return arquivo;
    }
    arquivo.linhas.push_back(l);
  }
  return arquivo;
}

ReferenciaCad AvaliarReferenciaCad(const QString& referencia, const QString& referenciaProduto) {
  if (referencia == referenciaProduto.trimmed()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(ativo, 1) from mercador where codbar = $1 order by cod limit 1"), {referencia});
  if (!r.Linhas()) return {};
  const bool inativo = InteiroEm(r, 0, 1) == 0;
  return {InteiroEm(r, 0, 0), inativo ? SituacaoReferencia::Inativa : SituacaoReferencia::Importavel};
}

void PlanoImportacaoCad::NaoImportar(const LinhaCad& l) {
  const bool listada = std::any_of(naoImportadas.begin(), naoImportadas.end(),
                                   [&](const ReferenciaNaoImportada& n) { return n.referencia == l.referencia; });
  if (!listada) naoImportadas.push_back({l.referencia, l.componente});
}

void GravarImportacaoCad(int produto, const Decimal& quaRef, const PlanoImportacaoCad& plano) {
  TransacaoGuarda t;
  for (int cod : plano.reativar)
    ExecutarMeu(QStringLiteral("update mercador set ativo = 1, filtro = 0 where cod = $1"), {cod});
  for (const auto& l : plano.linhas) {
    // Under the row's lock: a component deleted since the file was read stops the import.
    if (!ExecutarMeu(QStringLiteral("select cod from mercador where cod = $1 for share"), {l.insumo}).Linhas())
      throw EDatabaseError(EDatabaseError::Tipo::RegistroInexistente, QStringLiteral("Insumo %1 não encontrado.").arg(l.origem.referencia));
    ExecutarMeu(QStringLiteral("insert into commer (codmermas, codmersla, qua, quarec) values ($1, $2, $3, $4)"),
                {produto, l.insumo, TextoQuantidade(QuantidadePorUnidade(l.origem.quantidade, quaRef)),
                 TextoQuantidade(l.origem.quantidade)});
  }
  t.Confirmar();
}

}  // namespace composicao
