#include "inventory/labels/streams/mala_direta.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include "foundation/erros.h"
#include "foundation/impressao/codificacao.h"
#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/itens_etiqueta.h"

QByteArray MontarMalaDireta(const std::vector<LinhaEtiqueta>& linhas) {
  QStringList linhasArquivo = {QStringLiteral(
      "Código;Quantidade;Cód.Barras;Mercadoria;Unidade;VlrVenda;Cód.Seção;Seção;Cód.SubSeção;SubSeção")};
  for (const LinhaEtiqueta& linha : linhas) {
    if (!linha.marcada) continue;
    const QStringList f = SepararLinhaEtiqueta(linha.texto, 10);
    const QString registro = f.join(QLatin1Char(';'));
    for (int n = InteiroObrigatorioEtiqueta(f[1]); n > 0; --n) linhasArquivo.append(registro);
  }
  return CodificarCp1252(linhasArquivo.join(QStringLiteral("\r\n")));
}

QString GravarMalaDireta(const std::vector<LinhaEtiqueta>& linhas) {
  if (linhas.empty()) return {};
  const QByteArray conteudo = MontarMalaDireta(linhas);
  const QString caminho = QDir(PastaArquivosTemporarios).filePath(QStringLiteral("EtiquetaMercadoria.csv"));
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                       arquivo.errorString(),
                   caminho);
  return caminho;
}
