object Q24_03: TQ24_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D4 - Deductions - Work Related Self-Education Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 163
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 36
    Text.Strings = (
      '<T1>Click on the button that best describes your self-education:<.>')
  end
  object SkillRadio: TRadioButton
    Left = 8
    Top = 52
    Width = 17
    Height = 17
    TabOrder = 0
  end
  object SkillLbl: TLabel
    Left = 32
    Top = 52
    Width = 426
    Height = 60
    AutoSize = False
    Caption = 'There is a direct connection between your self-education and your current work because the study maintains or improves a skill or specific knowledge that your current work requires.'
    WordWrap = True
  end
  object IncomeRadio: TRadioButton
    Left = 8
    Top = 122
    Width = 17
    Height = 17
    TabOrder = 1
  end
  object IncomeLbl: TLabel
    Left = 32
    Top = 122
    Width = 426
    Height = 60
    AutoSize = False
    Caption = 'There is a direct connection between your self-education and your current work because the study leads, or is likely to lead, to increased income from your current work.'
    WordWrap = True
  end
  object OtherRadio: TRadioButton
    Left = 8
    Top = 192
    Width = 17
    Height = 17
    TabOrder = 2
  end
  object OtherLbl: TLabel
    Left = 32
    Top = 192
    Width = 426
    Height = 60
    AutoSize = False
    Caption = 'There are other circumstances in which there is a direct connection between your self-education and your current work.'
    WordWrap = True
  end
end
