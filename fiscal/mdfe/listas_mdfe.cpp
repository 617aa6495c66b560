#include "fiscal/mdfe/listas_mdfe.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "foundation/ui/dbgrid.h"
#include <functional>

#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/documentos_mdfe.h"
#include "fiscal/mdfe/manifesto.h"
#include "fiscal/mdfe/painel_mdfe.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "business/quadro.h"

namespace {
// A list whose row names one code of a lookup table.
struct ListaCodigoMdf {
  const char* tabela;      // the list's table
  const char* campo;       // its code field
  const char* titulo;      // the dialog's title
  const char* cabecalho;   // the panel's caption, when the title does not say it
  const char* legenda;     // the field's caption
  const char* busca;       // the lookup table, its key and its name field
  const char* chaveBusca;
  const char* nomeBusca;
  int limite;
  const char* textoLimite;
  const char* textoVazio;
  const char* prefixoRepetido;
  const char* sufixoRepetido;
};

const ListaCodigoMdf kLocaisCarregamento = {
    "LocCarMDF", "CodCid", "Inserir Local de Carregamento", "Inserir município", "* Cidade:", "Cidade", "Cod", "Cid", 50,
    "O limite de 50 locais de carregamento foi atingido. Não é possível inserir mais que 50 municípios.",
    "É necessário informar uma cidade.", "A cidade ", "de locais de carregamento."};
const ListaCodigoMdf kUfsPercurso = {
    "UniFedPerMDF", "CodUf", "Inserir UFs do Percurso", nullptr, "* UF do Percurso:", "Estado", "Cod", "Est", 25,
    "O limite de 25 unidades federativas foi atingido. Não é possível inserir mais que 25 UFs para o percurso.",
    "É necessário informar uma UF de percurso.", "A unidade federativa ", "de UFs de percurso."};
const ListaCodigoMdf kCondutores = {
    "ConMDF", "CodVen", "Inserir Condutor", "Inserir condutores do veículo Rodoviário", "* Condutor:", "Vendedor", "Cod", "Ven", 10,
    "O limite de 10 condutores foi atingido. Não é possível inserir mais que 10 condutores para esse MDF-e.",
    "É necessário informar um condutor.", "O condutor ", "de condutores para esse MDF-e."};
const ListaCodigoMdf kMunicipiosDescarregamento = {
    "MunDesMDF", "CodCid", "Inserir Município de Descarregamento", "Inserir município", "* Cidade:", "Cidade", "Cod", "Cid", 100,
    "O limite de 100 Municípios de descarregamento foi atingido. Não é possível inserir mais que 100 municípios.",
    "É necessário informar uma cidade.", "O Município ", "de municípios de descarregamento."};

QString U(const char* s) { return QString::fromUtf8(s); }

int ContarNaListaMdf(const char* tabela, const char* vinculo, int codigo) {
  return ValorConsultaMdf(QStringLiteral("select count(*) from %1 where %2 = :p0").arg(U(tabela), U(vinculo)), {codigo})
      .toInt();
}

void RecusarMdf(const QString& titulo, const QString& texto) { ExibirMensagem(titulo, texto, 4, 1); }

// Runs escrever in one transaction with the manifest's row locked, so that
// the limits and repeated codes are decided on what is stored now; a refusal
// it returns is shown after the transaction has ended.  False when nothing
// was written; finalizado then tells a manifest finished meanwhile (the
// command stops there).
bool GravarNaListaMdf(int codManDocFis, const std::function<QString()>& escrever, const char* titulo,
                      bool& finalizado) {
  QString recusa;
  finalizado = false;
  {
    TransacaoGuarda transacao;
    // Authorised, cancelled or closed meanwhile at another workstation: the
    // lists stay as the authority has them.
    recusa = RecusaListaManifestoBloqueado(codManDocFis);
    finalizado = !recusa.isEmpty();
    if (!finalizado) recusa = escrever();
    if (recusa.isEmpty()) transacao.Confirmar();
  }
  if (recusa.isEmpty()) return true;
  RecusarMdf(U(titulo), recusa);
  return false;
}

// The checks common to every list of the manifest before its dialog opens:
// not a finished manifest, its header stored, the limit not reached.
int ManifestoParaListaMdf(tCadManDocFisEle& f, const char* tabela, int limite, const char* textoLimite) {
  if (!f.p->Active() || f.ManifestoFinalizado() || !f.SalvarCabecalhoInserido()) return 0;
  const int cod = f.CodigoAtual();
  if (limite > 0 && ContarNaListaMdf(tabela, "CodManDocFis", cod) >= limite) {
    RecusarMdf(QStringLiteral("Não pode inserir"), U(textoLimite));
    return 0;
  }
  return cod;
}

// The municipality must belong to the state of unloading.
QString EstadoMunicipioMdf(tCadManDocFisEle& f, const QString& codCid, const QString& nome) {
  const QString uf = ValorConsultaMdf(QStringLiteral("select uf from cidade where cod = :p0"), {codCid}).toString().trimmed();
  const QString des = f.p->FieldByName(QStringLiteral("CodUniFedDes"))->AsString().trimmed();
  if (uf.toUpper() == des.toUpper()) return {};
  return QStringLiteral("O Município ") + nome + QStringLiteral(" - ") + uf + QStringLiteral(" não pertence à ") +
         QStringLiteral("UF de Descarregamento ") + des + QStringLiteral(" informada. ") +
         QStringLiteral("Favor rever as informações.");
}

void InserirCodigoMdf(tCadManDocFisEle& f, const ListaCodigoMdf& lista) {
  const bool municipio = &lista == &kMunicipiosDescarregamento;
  if (municipio && f.p->Active() && !f.p->IsEmpty() &&
      f.p->FieldByName(QStringLiteral("CodUniFedDes"))->AsString().trimmed().isEmpty() && !f.ManifestoFinalizado()) {
    RecusarMdf(QStringLiteral("Não pode inserir"), QStringLiteral("A UF de Descarregamento não foi informada."));
    return;
  }
  const int cod = ManifestoParaListaMdf(f, lista.tabela, lista.limite, lista.textoLimite);
  if (!cod) return;
  PainelMdf painel(&f, "pInsLista", "&Inserir", "Terminar");
  if (lista.cabecalho) painel.Cabecalho(lista.cabecalho);
  tEditFind* codigo = painel.Busca("eCodigoLista", lista.legenda, lista.busca, lista.chaveBusca, lista.nomeBusca);
  for (;;) {
    codigo->Clear();
    if (!painel.Mostrar(lista.titulo, "fInsListaMdf")) break;
    const QString valor = codigo->Text().trimmed();
    bool finalizado = false;
    GravarNaListaMdf(
        cod,
        [&]() -> QString {
          if (ContarNaListaMdf(lista.tabela, "CodManDocFis", cod) >= lista.limite) return U(lista.textoLimite);
          const QString nome = NomeNaTabelaMdf(lista.busca, lista.chaveBusca, valor, lista.nomeBusca);
          if (valor.isEmpty() || nome.isEmpty()) return U(lista.textoVazio);
          if (ValorConsultaMdf(QStringLiteral("select 1 from %1 where codmandocfis = :p0 and %2 = :p1")
                           .arg(U(lista.tabela), U(lista.campo)),
                       {cod, valor})
                  .isValid())
            return U(lista.prefixoRepetido) + nome + QStringLiteral(" já existe na lista ") + U(lista.sufixoRepetido);
          if (municipio) {
            const QString recusa = EstadoMunicipioMdf(f, valor, nome);
            if (!recusa.isEmpty()) return recusa;
          }
          Conexao->ExecSQL(QStringLiteral("insert into %1 (codmandocfis, %2) values ($1, $2)")
                               .arg(U(lista.tabela), U(lista.campo)),
                           {cod, valor});
          return {};
        },
        "Não pode inserir", finalizado);
    if (finalizado) break;
  }
  f.MostrarManifesto();
}

void InserirValePedagioMdf(tCadManDocFisEle& f) {
  const int cod = ManifestoParaListaMdf(f, "ValPedMDF", 0, "");
  if (!cod) return;
  PainelMdf painel(&f, "pInsValPed", "&Inserir", "Terminar");
  QLineEdit* fornecedor = painel.Texto("eCgcFor", "* CNPJ do Fornecedor do Vale:");
  QLineEdit* comprovante = painel.Texto("eNumCom", "* N° do Comprovante:");
  QLineEdit* responsavel = painel.Texto("eCgcRes", "CNPJ do Responsável pelo Vale:");
  QLineEdit* valor = painel.Texto("eVal", "* Valor:");
  for (;;) {
    for (QLineEdit* e : {fornecedor, comprovante, responsavel, valor}) e->clear();
    if (!painel.Mostrar("Inserir Vale Pedágio", "fInsValPedMdf")) break;
    bool finalizado = false;
    GravarNaListaMdf(
        cod,
        [&]() -> QString {
          if (ValorConsultaMdf(QStringLiteral("select 1 from valpedmdf where codmandocfis = :p0 and numcom = :p1"),
                       {cod, comprovante->text()})
                  .isValid())
            return QStringLiteral("Número de comprovante do Vale Pedágio já existe na relação desse MDF-e.");
          // The value goes to the document with two decimals and is never
          // negative; a text that is not such a value counts as empty.
          const std::optional<Decimal> v = Decimal::Ler(valor->text().trimmed());
          const bool valorOk = v && !(*v < Decimal()) && *v == v->Arredondar(2);
          if (fornecedor->text().trimmed().isEmpty() || comprovante->text().trimmed().isEmpty() || !valorOk)
            return QStringLiteral(
                "Alguns campos de preenchimento obrigatório estão vazios. Favor verificar as informações. Os campos "
                "obrigatórios são sinalizados com um asterísco (*).");
          Conexao->ExecSQL(QStringLiteral("insert into valpedmdf (codmandocfis, cgcfor, cgcres, numcom, val) "
                                          "values ($1, $2, $3, $4, $5)"),
                           {cod, fornecedor->text(), responsavel->text(), comprovante->text(), QVariant::fromValue(*v)});
          return {};
        },
        "Não pode inserir", finalizado);
    if (finalizado) break;
  }
  f.MostrarManifesto();
}

// Asks with the list's title and text; true for "&Excluir".
bool ConfirmarExclusaoMdf(const char* titulo, const QString& texto) {
  return ExibirMensagemBotoes(U(titulo), texto, 2, {1, 2}, {QStringLiteral("&Excluir"), QStringLiteral("&Não Excluir")}) ==
         1;
}

QString CampoMdf(TDataSet& q, const char* campo) { return q.FieldByName(U(campo))->AsString().trimmed(); }

// Removes the current row of a list after the question; apagar runs inside
// one transaction.
void ExcluirDaListaMdf(tCadManDocFisEle& f, TDataSet& q, const char* titulo, const QString& texto,
                       const std::function<void(int)>& apagar) {
  if (!f.p->Active() || f.ManifestoFinalizado() || !q.Active() || q.IsEmpty()) return;
  if (!ConfirmarExclusaoMdf(titulo, texto)) return;
  const int linha = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  QString erro;
  try {
    TransacaoGuarda transacao;
    erro = RecusaListaManifestoBloqueado(f.CodigoAtual());
    if (erro.isEmpty()) {
      apagar(linha);
      transacao.Confirmar();
    }
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
  }
  if (!erro.isEmpty()) ExibirMensagem(QStringLiteral("Não pode Excluir"), erro, 1, 1);
  f.MostrarManifesto();
}

std::function<void(int)> ApagarLinhaMdf(const char* tabela) {
  return [tabela](int cod) {
    Conexao->ExecSQL(QStringLiteral("delete from %1 where cod = $1").arg(U(tabela)), {cod});
  };
}

void ExcluirDocumentoFiscalMdf(tCadManDocFisEle& f) {
  TDataSet& q = *f.qDocFis;
  if (!f.p->Active() || f.ManifestoFinalizado() || !q.Active() || q.IsEmpty()) return;
  if (!ConfirmarExclusaoMdf("Excluindo Nota Fiscal Eletrônica",
                            QStringLiteral("Deseja excluir a Nota Fiscal Eletrônica ") + CampoMdf(q, "numdocfis") +
                                QStringLiteral(" da relação de NF-e do MDFe?")))
    return;
  const int linha = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  const QVariant valor = ValorConsultaMdf(QStringLiteral("select n.valliq from docfismdf d join notfis n on n.c = d.coddocfis "
                                                 "where d.cod = :p0"),
                                  {linha});
  QString recusa;
  {
    TransacaoGuarda transacao;
    recusa = RecusaListaManifestoBloqueado(f.CodigoAtual());
    if (recusa.isEmpty()) {
      ExcluirDocumentoMdf(linha);
      transacao.Confirmar();
    }
  }
  if (!recusa.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), recusa, 1, 1);
  } else if (valor.isValid() && !valor.isNull()) {
    f.GravarProprio([&] {
      TField* total = f.p->FieldByName(QStringLiteral("ValTot"));
      total->SetAsCurrency(total->AsCurrency() - Decimal::LerSimples(valor.toString()).value_or(Decimal()));
    });
  }
  f.MostrarManifesto();
}
}  // namespace

QString NomeNaTabelaMdf(const char* tabela, const char* chave, const QString& codigo, const char* nome) {
  if (codigo.trimmed().isEmpty()) return {};
  try {
    return ValorConsultaMdf(QStringLiteral("select %1 from %2 where cast(%3 as text) = :p0")
                        .arg(U(nome), U(tabela), U(chave)),
                    {codigo.trimmed()})
        .toString()
        .trimmed();
  } catch (const std::exception&) {
    return {};
  }
}

void LigarListasMdf(tCadManDocFisEle& f) {
  auto ligar = [&f](QPushButton* b, std::function<void()> acao) { QObject::connect(b, &QPushButton::clicked, &f, acao); };
  ligar(f.bInsLocCar, [&f] { InserirCodigoMdf(f, kLocaisCarregamento); });
  ligar(f.bInsUniFedPer, [&f] { InserirCodigoMdf(f, kUfsPercurso); });
  ligar(f.bInsCon, [&f] { InserirCodigoMdf(f, kCondutores); });
  ligar(f.bInsMunDes, [&f] { InserirCodigoMdf(f, kMunicipiosDescarregamento); });
  ligar(f.bInsValPed, [&f] { InserirValePedagioMdf(f); });
  ligar(f.bExcLocCar, [&f] {
    ExcluirDaListaMdf(f, *f.qLocCar, "Excluindo Local de Carregamento",
                      QStringLiteral("Deseja excluir o local de carregamento ") + CampoMdf(*f.qLocCar, "cid") +
                          QStringLiteral(" - ") + CampoMdf(*f.qLocCar, "uf") + QStringLiteral("?"),
                      ApagarLinhaMdf("LocCarMDF"));
  });
  ligar(f.bExcUniFedPer, [&f] {
    ExcluirDaListaMdf(f, *f.qUniFedPer, "Excluindo Local de Carregamento",
                      QStringLiteral("Deseja excluir a unidade federativa de percurso ") +
                          CampoMdf(*f.qUniFedPer, "est") + QStringLiteral("?"),
                      ApagarLinhaMdf("UniFedPerMDF"));
  });
  ligar(f.bExcValPed, [&f] {
    ExcluirDaListaMdf(f, *f.qValPed, "Excluindo Vale Pedágio",
                      QStringLiteral("Deseja excluir o vale pedágio cujo N° de Comprovante é ") +
                          CampoMdf(*f.qValPed, "numcom") + QStringLiteral("?"),
                      ApagarLinhaMdf("ValPedMDF"));
  });
  ligar(f.bExcCon, [&f] {
    ExcluirDaListaMdf(f, *f.qCon, "Excluindo Condutor",
                      QStringLiteral("Deseja excluir o condutor ") + CampoMdf(*f.qCon, "ven") + QStringLiteral("?"),
                      ApagarLinhaMdf("ConMDF"));
  });
  ligar(f.bExcMunDes, [&f] {
    ExcluirDaListaMdf(f, *f.qMunDes, "Excluindo Município de Descarregamento",
                      QStringLiteral("Os documentos fiscais relacionados com o município também serão excluídas do "
                                     "MDF-e. Deseja excluir o município de descarregamento ") +
                          CampoMdf(*f.qMunDes, "cid") + QStringLiteral(" - ") + CampoMdf(*f.qMunDes, "uf") +
                          QStringLiteral("?"),
                      [](int cod) { ExcluirMunicipioMdf(cod); });
  });
  ligar(f.bExcDocFis, [&f] { ExcluirDocumentoFiscalMdf(f); });
  ligar(f.bInsDocFis, [&f] { InserirDocumentosMdf(f); });
  QObject::connect(f.gDocFis, &QAbstractItemView::doubleClicked, &f, [&f] { MostrarDocumentoMdf(f); });
}

int VeiculoEscolhidoMdf(tCadManDocFisEle& f) {
  PainelMdf painel(&f, "pBusVei", "&Confirmar", "Cancelar");
  tEditFind* veiculo = painel.Busca("eCodVeiBusca", "* Veículo:", "Vei", "Cod", "Vei");
  veiculo->setToolTip(QStringLiteral("O veículo deve estar previamente cadastrado."));
  for (;;) {
    veiculo->Clear();
    if (!painel.Mostrar("Buscar Veículo", "fBusVeiMdf")) return 0;
    const QString codigo = veiculo->Text().trimmed();
    if (!NomeNaTabelaMdf("Vei", "Cod", codigo, "Cod").isEmpty()) return codigo.toInt();
    RecusarMdf(QStringLiteral("Não pode inserir"), QStringLiteral("É necessário informar um veículo."));
  }
}

void CopiarVeiculoMdf(tCadManDocFisEle& f, int codVei) {
  Consulta vei;
  vei.SetConnection(Conexao);
  vei.SQL << QStringLiteral("select * from vei where cod = :c");
  vei.SetParam(QStringLiteral("c"), codVei);
  vei.Open();
  if (vei.IsEmpty()) return;
  if (!f.p->Editando()) f.p->Edit();
  const auto copiar = [&](const char* destino, const char* origem) {
    f.p->FieldByName(U(destino))->SetAsString(vei.FieldByName(U(origem))->AsString());
  };
  copiar("CodVei", "Cod");
  copiar("PlaVei", "Pla");
  copiar("CodUniFedVei", "CodUniFed");
  for (const char* campo : {"CodTipCar", "Tar", "Ren", "CodTipRod", "CapQui", "CapMetCub", "CodTipPro",
                            "RegNacTraRodCarPro", "NomPro", "InsEstPro", "CgcPro", "CodUniFedPro"})
    copiar(campo, campo);
  f.p->Post();
}
