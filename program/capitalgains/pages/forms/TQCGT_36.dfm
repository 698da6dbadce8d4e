object QCGT_36: TQCGT_36
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Other receipts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 8
    Width = 450
    Height = 16
    AutoSize = False
    Caption = 'Receipt for event relating to a CGT asset'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 32
    Width = 450
    Height = 64
    Text.Strings = (
      'Enter one receipt on this page. The capital gain is what you received'
      'less the incidental costs of the event; when the costs are the greater'
      'amount, the difference is a capital loss. Both are worked out for you.')
  end
  object Label1: TLabel
    Left = 8
    Top = 112
    Caption = 'Description of the receipt'
  end
  object DescEdit: TTaxEdit
    Tag = 710
    Left = 230
    Top = 108
    Width = 220
    Height = 21
    TabOrder = 0
    MaxLength = 40
    OnChange = ProceedsEditChange
  end
  object Label2: TLabel
    Left = 8
    Top = 140
    Caption = 'Date of the CGT event'
  end
  object DateofCGTEventEdit: TTaxEdit
    Tag = 739
    Left = 230
    Top = 136
    Width = 90
    Height = 21
    TabOrder = 1
    NumericType = ntDate
    CorvathDataType = cvDate8
    OnChange = ProceedsEditChange
  end
  object Label3: TLabel
    Left = 8
    Top = 168
    Caption = 'Capital proceeds'
  end
  object ProceedsEdit: TTaxEdit
    Tag = 1136
    Left = 230
    Top = 164
    Width = 90
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    MaxLength = 8
    OnChange = ProceedsEditChange
  end
  object Label4: TLabel
    Left = 8
    Top = 196
    Caption = 'Incidental costs'
  end
  object CostsEdit: TTaxEdit
    Tag = 1137
    Left = 230
    Top = 192
    Width = 90
    Height = 21
    TabOrder = 3
    NumericType = ntCurrency
    MaxLength = 8
    OnChange = ProceedsEditChange
  end
  object Label5: TLabel
    Left = 8
    Top = 224
    Caption = 'Capital gain'
  end
  object GainEdit: TTaxEdit
    Tag = 717
    Left = 230
    Top = 220
    Width = 90
    Height = 21
    Color = clBtnFace
    ReadOnly = True
    TabOrder = 4
    NumericType = ntCurrency
    MaxLength = 8
  end
  object Label6: TLabel
    Left = 8
    Top = 252
    Caption = 'Capital loss'
  end
  object LossEdit: TTaxEdit
    Tag = 718
    Left = 230
    Top = 248
    Width = 90
    Height = 21
    Color = clBtnFace
    ReadOnly = True
    TabOrder = 5
    NumericType = ntCurrency
    MaxLength = 8
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 320
    Width = 121
    Height = 21
    TabOrder = 6
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
