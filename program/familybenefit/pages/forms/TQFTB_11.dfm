object QFTB_11: TQFTB_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 522
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Income Details for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 52
    Width = 450
    Height = 36
    Text.Strings = (
      'Enter this dependant''s income for the income year (enter 0 where'
      'there was no income or expenditure).')
  end
  object Label2: TLabel
    Left = 8
    Top = 100
    Caption = 'Taxable income'
  end
  object TaxEdit725: TTaxEdit
    Left = 300
    Top = 96
    Width = 110
    Height = 21
    Tag = 725
    TabOrder = 0
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label3: TLabel
    Left = 8
    Top = 128
    Caption = 'Reportable fringe benefits'
  end
  object TaxEdit718: TTaxEdit
    Left = 300
    Top = 124
    Width = 110
    Height = 21
    Tag = 718
    TabOrder = 1
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label4: TLabel
    Left = 8
    Top = 156
    Caption = 'Net rental property losses'
  end
  object TaxEdit719: TTaxEdit
    Left = 300
    Top = 152
    Width = 110
    Height = 21
    Tag = 719
    TabOrder = 2
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label5: TLabel
    Left = 8
    Top = 184
    Caption = 'Tax-free pensions and benefits'
  end
  object TaxEdit720: TTaxEdit
    Left = 300
    Top = 180
    Width = 110
    Height = 21
    Tag = 720
    TabOrder = 3
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label6: TLabel
    Left = 8
    Top = 212
    Caption = 'Target foreign income'
  end
  object TaxEdit723: TTaxEdit
    Left = 300
    Top = 208
    Width = 110
    Height = 21
    Tag = 723
    TabOrder = 4
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object Label7: TLabel
    Left = 8
    Top = 240
    Caption = 'Child maintenance expenditure'
  end
  object TaxEdit724: TTaxEdit
    Left = 300
    Top = 236
    Width = 110
    Height = 21
    Tag = 724
    TabOrder = 5
    MaxLength = 8
    NumericType = ntCurrency
    CorvathDataType = cvDollar
  end
  object TaxEditRowName: TTaxEdit
    Left = 8
    Top = 336
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 6
  end
end
