// The requisition form's exchange files: "Exportar" into the export folder
// and "Importar TXT" from it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "business/intercambio_importa.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/ui/menu.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/exportacao_requisicao.h"

namespace {

// An existing file of the folder: the user may start it anew ("Sim").
bool LimparArquivoExportado(const QString& caminho) {
  return QFile::exists(caminho) &&
         ExibirMensagem(QStringLiteral("Arquivo de Exportação Existente"),
                        QStringLiteral("Existe um arquivo de exportação no disquete, é recomendado limpar o disquete "
                                       "antes de continuar.||Deseja limpar o disquete?"),
                        2, 2) == 1;
}

}  // namespace

void tcadReqMat::CriarComandosIntercambio() {
  Exportar1 = Movimento1->addAction(QStringLiteral("Exportar"));
  Exportar1->setObjectName(QStringLiteral("Exportar1"));
  AoClicar(Exportar1, [this] { ExportarClick(); });
  QMenu* outras = Movimento1->addMenu(QStringLiteral("Outras Rotinas"));
  outras->setObjectName(QStringLiteral("OutrasRotinas1"));
  ImportarTxt1 = outras->addAction(QStringLiteral("Importar TXT"));
  ImportarTxt1->setObjectName(QStringLiteral("ImportarTxt1"));
  AoClicar(ImportarTxt1, [this] { ImportarTxtClick(); });
}

void tcadReqMat::ExportarClick() {
  if (!p->Active() || !CodigoAtual()) return;
  if (!VerificarPermissao(QStringLiteral("Exp"), QStringLiteral("CadReqMat"), QStringLiteral("Não pode Exportar"))) return;
  const QString pasta = PastaExportacao();
  if (!QDir(pasta).exists()) {
    ExibirMensagem(QStringLiteral("Erro ao exportar"),
                   QStringLiteral("O local de exportação informado em Configurações > Opções não existe. ||Local "
                                  "informado: ") + pasta,
                   1, 1);
    return;
  }
  const QDir dir(pasta);
  const bool limparRequisicao = LimparArquivoExportado(dir.filePath(QStringLiteral("Requisicao.txt")));
  const bool limparTabela = LimparArquivoExportado(dir.filePath(QStringLiteral("tabela.txt")));
  if (ExportarRequisicao(CodigoAtual(), pasta, limparRequisicao, limparTabela))
    ExibirMensagem(QStringLiteral("Exportação Concluída"), QStringLiteral("A exportação da requisição foi efetuada com sucesso"),
                   4, 1);
}

void tcadReqMat::ImportarTxtClick() {
  const int nova = ImportarRequisicaoTxt(PastaExportacao());
  if (!nova) return;
  IrPara(nova);
  ExibirMensagem(QStringLiteral("Importação concluída"), QStringLiteral("O arquivo foi importado com sucesso"), 4, 1);
}
