#include "shell/backup_pedido.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "shell/backup_nomes.h"

namespace {
const QString kClienteRemoto = QStringLiteral("\\\\TSCLIENT");

bool PastaDoClienteRemoto(const QString& pasta) { return pasta.toUpper().contains(kClienteRemoto); }

QString ArquivoNFeDoBackup() {
  if (Pg.ArqNFe.isEmpty() || !QFileInfo(ResolverCaminho(QStringLiteral("\\NFe"))).isDir()) return {};
  const QString arquivo = ResolverCaminho(Pg.ArqNFe);
  return QFileInfo(arquivo).isFile() ? arquivo : QString();
}

QString PastaRetornoDoUsuario() {
  const QString pasta = PastaSemSeparadorFinal(LerValorIni(
      QStringLiteral("\\ini\\config.ini"), QStringLiteral("ImpRet.") + Pg.gCodUsuario, QStringLiteral("Edit1")));
  return PastaDoClienteRemoto(pasta) ? QString() : pasta;
}

bool TemColunaPastaRemessa() {
  Consulta q;
  q.SQL << QStringLiteral(
      "select 1 from information_schema.columns where table_schema = current_schema() "
      "and table_name = 'cc' and column_name = 'pasarqrem'");
  q.Open();
  return !q.Eof();
}

QStringList PastasRemessa() {
  if (!Conexao || !ExisteTabela(QStringLiteral("cc")) || !TemColunaPastaRemessa()) return {};
  Consulta q;
  q.SQL << QStringLiteral("select distinct pasarqrem from cc where coalesce(pasarqrem, '') <> '' order by 1");
  q.Open();
  const QString programa = QDir::cleanPath(PastaSistema).toUpper();
  QStringList pastas;
  for (q.First(); !q.Eof(); q.Next()) {
    const QString p = q.FieldByName(QStringLiteral("pasarqrem"))->AsString().trimmed();
    if (QDir::cleanPath(ResolverCaminho(p)).toUpper() != programa && !PastaDoClienteRemoto(p)) pastas << p;
  }
  return pastas;
}
}  // namespace

PedidoBackup MontarPedidoBackup(const OpcoesBackup& o) {
  PedidoBackup p;
  p.fontes = o.fontes.isEmpty() ? QStringList{PastaSistema} : o.fontes;
  const QString baseTemp = o.pastaTemp.isEmpty() ? PastaArquivosTemporarios : o.pastaTemp;
  p.pastaTemp = baseTemp + u'/' + gerarPastaTemp(baseTemp);
  p.arquivo = o.arquivo.isEmpty() ? CaminhoArquivoBackup(PastaSistema) : o.arquivo;
  p.arquivo2 = o.arquivo2;
  const QString lista = o.comDoc ? QStringLiteral("db;ini;doc;modelos") : QStringLiteral("db;ini;modelos");
  p.subpastas = lista.split(u';');
  Backups::Gravar(QStringLiteral("listaDiretorioBackup"),
                  AtualizarListaDiretorios(Backups::Ler(QStringLiteral("listaDiretorioBackup")), o.comDoc, lista));
  p.somenteXmlRecentes = o.copiaEmail;
  p.arquivoNFe = ArquivoNFeDoBackup();
  p.pastaRetorno = PastaRetornoDoUsuario();
  p.pastasRemessa = PastasRemessa();
  if (Conexao) p.banco = Conexao->Parametros;
  p.pgDump = LocalizarPgDump();
  p.enviarFtp = o.enviarFtp;
  if (o.enviarFtp) {
    p.ftp = LerServicosFabricante().backupFtp;
    p.nomeFtp = NomeFtpDiario();
  }
  return p;
}
