object Welcome06s: TWelcome06s
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 848
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 156
    Text.Strings = (
      '<S12;T1>Dates of change in residency<.>'
      ''
      'Enter the date on which you became a resident, or the date on'
      'which you stopped being one, during 2000-2001.'
      ''
      'If you were a resident for only part of the year, your <C12;J848>tax-free threshold<.>'
      'is reduced for the months in which you were not a resident.')
  end
  object Label1: TLabel
    Left = 8
    Top = 176
    Caption = 'Date you became a resident'
  end
  object TaxEdit1: TTaxEdit
    Left = 224
    Top = 172
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 513
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object Label2: TLabel
    Left = 8
    Top = 208
    Caption = 'Date you stopped being a resident'
  end
  object TaxEdit2: TTaxEdit
    Left = 224
    Top = 204
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 515
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
end
