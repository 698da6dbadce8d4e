object TestCgtSection1: TTestCgtSection1
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Asset registration (test)'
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
  object DescEdit: TTaxEdit
    Left = 8
    Top = 40
    Width = 280
    Height = 21
    TabOrder = 0
    Tag = 710
    MaxLength = 40
  end
  object DateofAcqEdit: TTaxEdit
    Left = 8
    Top = 72
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 726
    MaxLength = 10
    NumericType = ntDate
  end
end
