object TestCgtSection: TTestCgtSection
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A later Section (test)'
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
    Caption = 'No Asset Selected'
  end
  object ProceedsEdit: TTaxEdit
    Left = 8
    Top = 40
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 742
    MaxLength = 8
    NumericType = ntCurrency
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 320
    Width = 121
    Height = 21
    TabOrder = 1
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
