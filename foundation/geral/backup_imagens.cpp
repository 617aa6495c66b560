#include "foundation/geral/backup_imagens.h"

#include <QDir>

#include "foundation/arquivos/copia.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"

void BackupImagens() {
  QString pasta;
  if (!SelecionarPasta(QStringLiteral("Selecione onde salvar backup imagens"), QStringLiteral("Desktop"), pasta)) return;
  if (!CopiarPasta(QStringLiteral("\\img"), QDir(pasta).filePath(QStringLiteral("Backup_Imagens")))) return;
  GravarTabelaConfig(QStringLiteral("DatUltBacIma"), Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  ExibirMensagem(QStringLiteral("Backup"), QStringLiteral("Backup concluído"), 4, 1);
}
