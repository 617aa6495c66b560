#include "realestate/reports/texto_nomeado.h"

#include <QCoreApplication>
#include <QDateTime>

#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

void CampoNomeado(tRelSof1& r, int coluna, int linha, const QString& texto, const QString& nome, int largura) {
  r.ImprimeTexto2(coluna, linha, texto, nome, TFieldType::ftString, largura > 0 ? largura : int(texto.size()), true);
}

int CabecalhoNomeado(tRelSof1& r, const QString& titulo, int largura) {
  int linha = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  CampoNomeado(r, 1, linha, QCoreApplication::applicationName(), QStringLiteral("titulo"));
  CampoNomeado(r, largura - 21, linha, QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
               QStringLiteral("data"));
  CampoNomeado(r, 1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial,
               QStringLiteral("razaoFilial"));
  CampoNomeado(r, 1, ++linha, titulo, QStringLiteral("caption"));
  CampoNomeado(r, largura - 6, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'),
               QStringLiteral("pag"));
  r.texto.LinhaAtualTexto = linha;
  return ReguaNomeada(r, largura);
}

int ReguaNomeada(tRelSof1& r, int largura) {
  const int linha = r.texto.LinhaAtualTexto + 1;
  CampoNomeado(r, 1, linha, QString(largura, u'-'), QStringLiteral("repete"), largura);
  return linha;
}
