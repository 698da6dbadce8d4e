object QCGT_30: TQCGT_30
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Bankruptcy'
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
    Caption = 'Bankrupt pays an amount in relation to a debt'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 32
    Width = 450
    Height = 80
    Text.Strings = (
      'Enter one payment on this page: what the debt was, the date you paid'
      'it and the amount paid. The amount is a capital loss of the income'
      'year. Choose "** Create new worksheet **" in the list on the left'
      'for each further payment, or answer Yes on the next page.')
  end
  object Label1: TLabel
    Left = 8
    Top = 128
    Caption = 'Description of the debt'
  end
  object DescEdit: TTaxEdit
    Tag = 710
    Left = 230
    Top = 124
    Width = 220
    Height = 21
    TabOrder = 0
    MaxLength = 40
  end
  object Label2: TLabel
    Left = 8
    Top = 156
    Caption = 'Date of the payment'
  end
  object DateofCGTEventEdit: TTaxEdit
    Tag = 739
    Left = 230
    Top = 152
    Width = 90
    Height = 21
    TabOrder = 1
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object Label3: TLabel
    Left = 8
    Top = 184
    Caption = 'Amount paid (capital loss)'
  end
  object NetAmountEdit: TTaxEdit
    Tag = 718
    Left = 230
    Top = 180
    Width = 90
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    MaxLength = 8
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 320
    Width = 121
    Height = 21
    TabOrder = 3
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
