#pragma once
// The maker's accounts and addresses for this installation, in
// \ini\servicos.ini.  The file holds passwords: the installer lays it with
// mode 0640 (owner and the installation's group), it is never shipped, and
// nothing of it is ever logged or shown.  Without it every account is empty
// and the routines that need one fail with a clear message.
//
//   [Suporte]    Contato     the maker's contact mailbox: callers without an
//                            account of their own pass it as sender and login
//                Servidor, Porta (587), Usuario, Senha: the fallback relay
//                Exportacao  the mailbox that receives the exports
//                Endereco    the support address (implementation reports)
//   [EnvioTls]   Servidor, Porta (587), Usuario, Senha: the fixed account of
//                the TLS route
//   [Download]   Endereco    base address of the update downloads (https)
//   [Cep]        Endereco    base address of the postal-code service
//   [BackupFtp]  Servidor ("host" or "host:porta", 21 by default), Usuario,
//                Senha: where the daily backup is sent
//   [BancoFilial], [SiteFTP]: the branch database and the website's photo
//                folder (read by business/filial_site.h)
#include <QString>

#include "foundation/internet/email_tipos.h"

struct ServidorFtp {
  QString servidor;
  QString usuario;
  QString senha;
};

struct ServicosFabricante {
  QString contato;
  ContaEmail retransmissao;
  QString exportacao;
  QString suporte;
  ContaEmail envioTls;
  QString download;
  QString cep;
  ServidorFtp backupFtp;
};

ServicosFabricante LerServicosFabricante();

// The base address of the update downloads, ending in "/"; empty unless it
// is an https address (what the update fetches, it runs).
QString EnderecoDownload();
