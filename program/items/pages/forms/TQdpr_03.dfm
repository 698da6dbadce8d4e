object Qdpr_03: TQdpr_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1165
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TLabel
    Left = 8
    Top = 8
    Caption = 'Depreciation'
  end
  object AssessableLbl: TLabel
    Left = 8
    Top = 40
    Caption = 'Total Assessable Adjustments'
  end
  object AssessableValue: TLabel
    Left = 260
    Top = 40
    Alignment = taRightJustify
  end
  object DeductibleLbl: TLabel
    Left = 8
    Top = 62
    Caption = 'Total Deductible Adjustments'
  end
  object DeductibleValue: TLabel
    Left = 260
    Top = 62
    Alignment = taRightJustify
  end
  object DepreciationLbl: TLabel
    Left = 8
    Top = 84
    Caption = 'Total Depreciation'
  end
  object DepreciationValue: TLabel
    Left = 260
    Top = 84
    Alignment = taRightJustify
  end
  object QuestionLbl: TLabel
    Left = 8
    Top = 120
    Width = 450
    Height = 40
    AutoSize = False
    WordWrap = True
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 180
    Width = 450
    Height = 60
    Color = 9502719
    Text.Strings = (
      'Each depreciable asset needs a worksheet of its own. Yes opens a new'
      'worksheet; to change an asset you have entered already, answer Yes'
      'and then select its worksheet in the list on the left.')
  end
end
