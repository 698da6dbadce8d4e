object Q24_04: TQ24_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D4 - Deductions - Work Related Self-Education Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 161
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 36
    Text.Strings = (
      '<T1>Select which of the following categories your deductible self-<.>'
      '<T1>education expenses fall under:<.>')
  end
  object CategoryABtn: TColorButton
    Tag = 1
    Left = 8
    Top = 52
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you have expenses in this category, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 1
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object CategoryALbl: TLabel
    Left = 42
    Top = 52
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Category A and Category E - General Expenses'
    WordWrap = True
  end
  object CategoryBBtn: TColorButton
    Tag = 2
    Left = 8
    Top = 102
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you have expenses in this category, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 2
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object CategoryBLbl: TLabel
    Left = 42
    Top = 102
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Category B - Depreciation on items of equipment'
    WordWrap = True
  end
  object CategoryCBtn: TColorButton
    Tag = 3
    Left = 8
    Top = 152
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you have expenses in this category, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 3
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object CategoryCLbl: TLabel
    Left = 42
    Top = 152
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Category C - Repairs to items of equipment'
    WordWrap = True
  end
  object CategoryDBtn: TColorButton
    Tag = 4
    Left = 8
    Top = 202
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you have expenses in this category, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 4
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object CategoryDLbl: TLabel
    Left = 42
    Top = 202
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Category D - Car expenses using either the cents per kilometre or 12 per cent of original value methods'
    WordWrap = True
  end
end
