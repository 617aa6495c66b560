#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "shell/exporta_balanca.h"
#include "shell/aviso_comando.h"
#include "shell/utilitarios_menu.h"

namespace {

QString ZerosBalanca(long long valor, int largura) { return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0')); }

bool CabeBalanca(long long valor, int largura) {
  return valor >= 0 && QString::number(valor).size() <= largura;
}

}  // namespace

QString ArquivoBalanca() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("ArquivoBalanca"), QStringLiteral("\\itensmgv.txt"));
}

bool LinhaBalanca(const ProdutoBalanca& p, QString& linha) {
  bool numero = false;
  const long long codigo = p.codbar.trimmed().toLongLong(&numero);
  const long long centavos = p.valven.Arredondar(2).Bruto() / 100;
  if (!numero || !CabeBalanca(codigo, 6) || !CabeBalanca(centavos, 6) || !CabeBalanca(p.secao, 2) ||
      !CabeBalanca(p.diasValidade, 3) || !CabeBalanca(p.tara, 4))
    return false;
  linha = ZerosBalanca(p.secao, 2) + (p.unidade.trimmed().toUpper() == QLatin1String("KG") ? QStringLiteral("0") : QStringLiteral("1")) +
          ZerosBalanca(codigo, 6) + ZerosBalanca(centavos, 6) + ZerosBalanca(p.diasValidade, 3) +
          p.descricao.left(50).leftJustified(50, QLatin1Char(' ')) + QStringLiteral("000000") + QStringLiteral("0000") +
          QStringLiteral("000000") + QStringLiteral("1") + QStringLiteral("1") + QStringLiteral("0000") +
          QStringLiteral("000000000000") + QStringLiteral("00000000000") + QStringLiteral("0") + QStringLiteral("0000") +
          ZerosBalanca(p.tara, 4) + QStringLiteral("0000").repeated(4) + QStringLiteral("000000000000");
  return true;
}

std::vector<ProdutoBalanca> ProdutosBalanca() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select coalesce(codsecmer, 0), coalesce(uni, ''), coalesce(codbar, ''), coalesce(valven, 0), "
      "coalesce(quadiaval, 0), coalesce(mer, ''), coalesce(codtar, 0) from mercador "
      "where expbal = 1 and (ativo is null or ativo = 1) order by cod"));
  std::vector<ProdutoBalanca> lista;
  for (int i = 0; i < r.Linhas(); ++i)
    lista.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), DecimalEm(r, i, 3), InteiroEm(r, i, 4),
                     TextoEm(r, i, 5), InteiroEm(r, i, 6)});
  return lista;
}

void ExportaBalana1Click() {
  QByteArray bytes;
  QStringList fora;
  for (const ProdutoBalanca& p : ProdutosBalanca()) {
    QString linha;
    if (LinhaBalanca(p, linha))
      bytes += Cp1252::CodificarSubstituindo(linha) + "\r\n";
    else
      fora << p.codbar.trimmed() + QStringLiteral(" - ") + p.descricao.trimmed();
  }
  const QString caminho = ResolverCaminho(ArquivoBalanca());
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo"), caminho);
  if (!fora.isEmpty())
    ExibirMensagem(QStringLiteral("Exporta Balança"),
                   QStringLiteral("Produtos fora do arquivo (código ou preço maior que o campo da balança):|") +
                       fora.join(QLatin1Char('|')),
                   3, 1);
  else
    AvisarConcluido(QStringLiteral("Exporta Balança"), QStringLiteral("Arquivo da balança gravado: ") + caminho);
}
